/*
 * Writes dimensions in layers: each class sets its own members and calls its base's Write for the
 * shared ones, so an angular location carries the members of all three levels.
 */
#include "kvx/pmi/Dimension.h"

#include "kvx/pmi/EnumNames.h"

namespace PMI3DAExtensionData {

void Dimension::Write(KVX::Json& json) const { json.Set("value", value_).Set("orientation", orientation_); }

void DimensionalSize::Write(KVX::Json& json) const {
    json.Set("subtype", NameOf(subtype_)).Set("targetId", IfSet(targetId_));
    Dimension::Write(json);
}

void DimensionalLocation::Write(KVX::Json& json) const {
    json.Set("subtype", NameOf(subtype_));
    json.Set("relatedTargetId", IfSet(relatedTargetId_)).Set("relatingTargetId", IfSet(relatingTargetId_));
    Dimension::Write(json);
}

void AngularLocation::Write(KVX::Json& json) const {
    DimensionalLocation::Write(json);
    // Left out when no relator was set, as NameOf then yields null.
    json.Set("angleRelator", NameOf(angleRelator_));
}

}  // namespace PMI3DAExtensionData
