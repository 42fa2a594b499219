// A part's sketches and work features.

#include <cstddef>
#include <memory>

#include "geometry/sketch/VelkorSketchExporter.h"
#include "host/document/PMxPartDoc.h"
#include "host/scene/UCxCGUtil.h"
#include "structure/part/VelkorPart.h"

void VelkorPart::LoadSketchesAndWorkFeatures(TUxViewTypeEnum viewType) {
    CollectSketches(viewType, sketchCurvePaths_);
    workFeatures_ = WorkFeatureNodes(document_, viewType);
}

std::size_t VelkorPart::SketchCount() const { return sketchExporter_ ? sketchExporter_->SketchCount() : 0; }

VelkorPart::NewChild VelkorPart::CreateSketchChild(ChildIndex index) {
    return sketchExporter_->CreateSketch(index.local, Id());
}

VelkorPart::NewChild VelkorPart::CreateWorkFeature(ChildIndex index) {
    const auto partBox = [this](const UCxWorkplaneNode& /*plane*/) {
        return UCxCGUtil::Get().GetPartBoundingBox(PartDocument()->GetPart());
    };
    const RSeRef<SMxSceneNode> node = workFeatures_.Node(index.local);
    NewChild feature = CreateWorkFeatureObject(node, Id(), workFeatures_.IsVisible(node), partBox);
    if (feature) ReportToViews(node, feature->Id());
    return feature;
}
