/*
 * Writes the content of the shape aspects. The derived kinds call ShapeAspect::Write first, so the
 * model entities precede the ids that link to other objects.
 */
#include "kvx/pmi/ShapeAspect.h"

namespace PMI3DAExtensionData {

void ShapeAspect::Write(KVX::Json& json) const {
    // An aspect without entities, such as a composite of components alone, gets no "items" member.
    if (!items_.empty()) json.Set("items", items_);
}

void CompositeShapeAspect::Write(KVX::Json& json) const {
    ShapeAspect::Write(json);
    json.Set("componentIds", componentIds_);
}

void DerivedShapeAspect::Write(KVX::Json& json) const {
    ShapeAspect::Write(json);
    json.Set("relatedId", IfSet(relatedId_));
}

void Datum::Write(KVX::Json& json) const {
    ShapeAspect::Write(json);
    json.Set("label", label_).Set("datumFeatureId", IfSet(datumFeatureId_));
}

}  // namespace PMI3DAExtensionData
