/*
 * Computes the boxes of work features from their geometry, in the node's own space; without
 * geometry the box stays empty.
 */
#include "host/scene/UCxWorkFeatureNode.h"

OxGeBoundBox3d UCxWorkplaneNode::GetBoundingBox(const SMxSceneContext& context) const {
    OxGeBoundBox3d box;
    if (!plane_) return box;
    OxGePoint3d origin;
    OxGeVector3d u;
    OxGeVector3d v;
    plane_->GetPlane().getCoordSystem(origin, u, v);
    const double half = context.workPlaneSize / 2;
    // Visits the four corners of the square: a size of 2 gives a half of 1 and the offsets (-1,
    // -1), (-1, 1), (1, -1) and (1, 1). Normalizing u and v keeps the offsets in centimetres
    // whatever length the axes have.
    for (const double along : {-half, half}) {
        for (const double across : {-half, half}) box.extend(origin + u.normal() * along + v.normal() * across);
    }
    return box;
}

OxGeBoundBox3d UCxWorkaxisNode::GetBoundingBox(const SMxSceneContext& /*context*/) const {
    OxGeBoundBox3d box;
    if (line_) box.extend(line_->GetCurve().startPoint()).extend(line_->GetCurve().endPoint());
    return box;
}

OxGeBoundBox3d UCxWorkpointNode::GetBoundingBox(const SMxSceneContext& /*context*/) const {
    OxGeBoundBox3d box;
    if (point_) box.extend(point_->GetPoint());
    return box;
}
