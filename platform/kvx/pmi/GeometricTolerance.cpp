/*
 * Writes tolerances and their datum references to JSON, the base class's members first and the
 * list of references after them.
 */
#include "kvx/pmi/GeometricTolerance.h"

#include "kvx/pmi/EnumNames.h"

namespace PMI3DAExtensionData {

void GeometricTolerance::Write(KVX::Json& json) const {
    json.Set("characteristic", NameOf(characteristic_));
    json.Set("tolerancedId", tolerancedId_).Set("parentToleranceId", IfSet(parentToleranceId_));
    json.Set("magnitude", magnitude_).Set("displacement", displacement_);
    json.Set("zoneForm", NameOf(zoneForm_)).Set("modifiers", NamesOf(modifiers_));
}

// A modifier is a bare name and not an object; it is null while no type is set.
KVX::Json DatumRefModifierSimple::ToJson() const { return NameOf(type_); }

KVX::Json DatumReferenceSingle::ToJson() const {
    KVX::Json json = KVX::Json::Object({{"datumId", datumId_}});
    // A reference without modifiers has no "modifiers" key, where an unconditional Set would pass
    // on an empty list.
    if (!modifiers_.empty()) json.Set("modifiers", modifiers_);
    return json;
}

void GeometricToleranceWithDatumReference::Write(KVX::Json& json) const {
    GeometricTolerance::Write(json);
    json.Set("datumReferences", references_);
}

}  // namespace PMI3DAExtensionData
