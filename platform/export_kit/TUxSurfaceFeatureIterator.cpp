/*
 * Takes the document's features and erases those that are excluded, have no output body or give a
 * body that is not a surface.
 */
#include "export_kit/TUxSurfaceFeatureIterator.h"

RSeVector<RSeRef<RDxFeature>> TUxSurfaceFeatureIterator::GetFeatures() const {
    auto features = document_->GetFragment().GetNodes<RDxFeature>();
    std::erase_if(features, [](const auto& feature) {
        const RSeRef<RDxBody> output = feature->GetOutputBody();
        return feature->IsExcluded() || !output || output->GetKind() != RDxBody::EKind::kSurface;
    });
    return features;
}
