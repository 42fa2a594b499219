#pragma once

#include <array>
#include <optional>

#include "geometry/work/WorkFeatureObject.h"
#include "host/scene/UCxWorkFeatureNode.h"
#include "kvx/api/IWorkFeature.h"

/// A work plane of the model, or the plane of an annotation.
class VelkorWorkPlane final : public WorkFeatureObject<KVX::IWorkPlane> {
public:
    /// Bounded by the rectangle that `box` casts on it, whose first corner is the origin. A rectangle without width has
    /// no x direction; without host geometry everything is zero or absent.
    VelkorWorkPlane(RSeRef<UCxWorkplaneNode> node, const OxGeBoundBox3d& box, const KVX::UTF8String& parentId,
                    bool visible);

    /// Holds the values as given, and has no extents.
    VelkorWorkPlane(KVX::UTF8String id, const OxGePoint3d& origin, const OxGeVector3d& normal, KVX::UTF16String label,
                    const OxGeVector3d& xDirection, bool visible);

    void Origin(double& x, double& y, double& z) const override;
    void Normal(double& x, double& y, double& z) const override;
    bool XDirection(double& x, double& y, double& z) const override;
    bool Extents(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const override;

private:
    OxGePoint3d origin_;
    OxGeVector3d normal_;
    std::optional<OxGeVector3d> xDirection_;
    std::optional<OxGePoint3d> oppositeCorner_;
};

/// Four corners of the box projected onto the plane and moved 10 % away from their centre. The first and third are
/// those of the box's minimum and maximum. An empty box counts as the point at the origin.
std::array<OxGePoint3d, 4> ComputeWorkPlaneRectangle(const OxGeBoundBox3d& box, const OxGePlane& plane);
