/*
 * Reduces a work plane to a corner, a normal and, where there are any, an x direction and the
 * opposite corner, and answers the queries from these copies. For a host node they come from the
 * rectangle that ComputeWorkPlaneRectangle casts on the plane; for an annotation the caller gives
 * them.
 */
#include "geometry/work/VelkorWorkPlane.h"

#include <utility>

#include "geometry/Coordinates.h"

namespace {

constexpr double kMargin = 0.1;

}  // namespace

VelkorWorkPlane::VelkorWorkPlane(RSeRef<UCxWorkplaneNode> node, const OxGeBoundBox3d& box,
                                 const KVX::UTF8String& parentId, bool visible)
    : WorkFeatureObject(ClaimWorkFeatureName(node, parentId), visible) {
    // Leaving here keeps both optionals empty, so XDirection and Extents answer false.
    if (!node || !node->GetPlane()) return;
    const OxGePlane& plane = node->GetPlane()->GetPlane(/*recompute=*/false);
    const std::array<OxGePoint3d, 4> corners = ComputeWorkPlaneRectangle(box, plane);
    origin_ = corners[0];
    normal_ = plane.normal();
    oppositeCorner_ = corners[2];

    // The first two corners can coincide, and a vector without length has no direction to
    // normalise.
    const OxGeVector3d firstSide = corners[1] - corners[0];
    if (!firstSide.isZeroLength(OxGeContext::gTol)) xDirection_ = firstSide.normal(OxGeContext::gTol);
}

VelkorWorkPlane::VelkorWorkPlane(KVX::UTF8String id, const OxGePoint3d& origin, const OxGeVector3d& normal,
                                 KVX::UTF16String label, const OxGeVector3d& xDirection, bool visible)
    : WorkFeatureObject({.id = std::move(id), .label = std::move(label)}, visible),
      origin_(origin),
      normal_(normal),
      xDirection_(xDirection) {}

void VelkorWorkPlane::Origin(double& x, double& y, double& z) const { WriteCoordinates(origin_, x, y, z); }

void VelkorWorkPlane::Normal(double& x, double& y, double& z) const { WriteCoordinates(normal_, x, y, z); }

bool VelkorWorkPlane::XDirection(double& x, double& y, double& z) const {
    if (!xDirection_) return false;
    WriteCoordinates(*xDirection_, x, y, z);
    return true;
}

bool VelkorWorkPlane::Extents(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const {
    // On false the six outputs keep what the caller had in them.
    if (!oppositeCorner_) return false;
    WriteCoordinates(origin_, x1, y1, z1);
    WriteCoordinates(*oppositeCorner_, x2, y2, z2);
    return true;
}

std::array<OxGePoint3d, 4> ComputeWorkPlaneRectangle(const OxGeBoundBox3d& box, const OxGePlane& plane) {
    const OxGePoint3d min = box.isEmpty() ? OxGePoint3d::kOrigin : box.min;
    const OxGePoint3d max = box.isEmpty() ? OxGePoint3d::kOrigin : box.max;
    const OxGePoint3d first = min.orthoProject(plane);
    const OxGePoint3d opposite = max.orthoProject(plane);
    const OxGePoint3d alongX = OxGePoint3d(max.x, min.y, min.z).orthoProject(plane);
    const OxGePoint3d alongY = OxGePoint3d(min.x, max.y, min.z).orthoProject(plane);
    const OxGePoint3d centre = OxGeLineSeg3d(first, opposite).midPoint();
    const auto across = [&centre](const OxGePoint3d& corner) { return centre + (centre - corner); };

    // An edge of the box that stands upright on the plane casts no side; the other edge's side is mirrored instead.
    std::array corners{first, alongX, opposite, alongY};
    // Take a box from (0, 0, 0) to (4, 2, 3) and the plane x = 0: alongX falls on first, alongY is
    // (0, 2, 0) and opposite is (0, 2, 3). Mirroring alongY through the centre (0, 1, 1.5) gives
    // the missing corner (0, 0, 3).
    if (alongX == first) {
        corners = {first, alongY, opposite, across(alongY)};
    } else if (alongY == first) {
        corners = {first, alongX, opposite, across(alongX)};
    }
    // A corner 5 away from the centre ends 5.5 away. A rectangle shrunk to one point stays there,
    // as its offset is zero.
    for (OxGePoint3d& corner : corners) corner += kMargin * (corner - centre);
    return corners;
}
