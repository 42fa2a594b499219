/*
 * Lists the work-feature nodes that the run's filter admits, with their visibility, and separately
 * turns one node into its plane, axis or point object. The factory takes the visibility as an
 * argument and does not look it up in a list.
 */
#include "geometry/work/WorkFeatureNodes.h"

#include "export_kit/TUxWorkFeatureUtilities.h"
#include "geometry/work/VelkorWorkAxis.h"
#include "geometry/work/VelkorWorkPlane.h"
#include "geometry/work/VelkorWorkPoint.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/RSeRefCast.h"

WorkFeatureNodes::WorkFeatureNodes(const FWxSceneDoc* document, TUxViewTypeEnum viewType) {
    const KVX::FilterOptions* filter = CurrentRun().GetFilterOptions();
    if (filter == nullptr || !filter->AdmitsWorkFeatures()) return;
    TUxWorkFeatureUtilities::GetWorkFeatures(document, *filter, nodes_, visibility_, viewType);
}

bool WorkFeatureNodes::IsVisible(RSeRef<SMxSceneNode> node) const {
    const auto found = visibility_.find(node);
    return found == visibility_.end() || found->second;
}

std::unique_ptr<KVX::IWorkFeature> CreateWorkFeatureObject(RSeRef<SMxSceneNode> node, const KVX::UTF8String& parentId,
                                                           bool visible, const WorkPlaneBox& planeBox) {
    if (const auto plane = RSeRefCast<UCxWorkplaneNode>(node)) {
        // The box is asked for before the object is made. Construction claims an id, so a plane
        // that is left out uses none up.
        const std::optional<OxGeBoundBox3d> box = planeBox(*plane);
        return box ? std::make_unique<VelkorWorkPlane>(plane, *box, parentId, visible) : nullptr;
    }
    if (const auto axis = RSeRefCast<UCxWorkaxisNode>(node)) {
        return std::make_unique<VelkorWorkAxis>(axis, parentId, visible);
    }
    if (const auto point = RSeRefCast<UCxWorkpointNode>(node)) {
        return std::make_unique<VelkorWorkPoint>(point, parentId, visible);
    }
    return nullptr;
}
