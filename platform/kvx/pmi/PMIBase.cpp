/*
 * Builds the JSON of a semantic object from the members common to the kinds, then lets the derived
 * class append its own through Write.
 */
#include "kvx/pmi/PMIBase.h"

namespace PMI3DAExtensionData {

KVX::Json PMIBase::ToJson() const {
    KVX::Json json = KVX::Json::Object(
        {{"id", id_}, {"type", TypeName()}, {"name", IfSet(name_)}, {"description", IfSet(description_)}});
    Write(json);
    return json;
}

}  // namespace PMI3DAExtensionData
