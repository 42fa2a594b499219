/*
 * Builds a record's content by writing the length unit first and then letting the derived class's
 * Write add its members to the same object.
 */
#include "kvx/pmi/BaseExtensionData.h"

#include "kvx/pmi/EnumNames.h"

namespace PMI3DAExtensionData {

KVX::ExtensionDataContent BaseExtensionData::AsExtensionDataContent(KVX::UnitTypeEnum lengthUnit) const {
    KVX::Json json = KVX::Json::Object({{"lengthUnit", NameOf(lengthUnit)}});
    Write(json);
    return {typeId_, json.Text()};
}

}  // namespace PMI3DAExtensionData
