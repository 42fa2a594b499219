/*
 * Copies the position of a host point once, at construction, so that later queries read the copy
 * and not the node.
 */
#include "geometry/work/VelkorWorkPoint.h"

#include "geometry/Coordinates.h"

VelkorWorkPoint::VelkorWorkPoint(RSeRef<UCxWorkpointNode> node, const KVX::UTF8String& parentId, bool visible)
    : WorkFeatureObject(ClaimWorkFeatureName(node, parentId), visible) {
    if (node && node->GetPoint()) position_ = node->GetPoint()->GetPoint(/*recompute=*/false);
}

void VelkorWorkPoint::Origin(double& x, double& y, double& z) const { WriteCoordinates(position_, x, y, z); }
