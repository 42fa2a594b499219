#pragma once

#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"

class OxGeMatrix3d;

/// An unbounded plane with a coordinate system of its own. The default is the xy plane.
class OxGePlane {
public:
    OxGePlane() = default;
    OxGePlane(const OxGePoint3d& origin, const OxGeVector3d& normal);

    /// The axes are kept as given; they must not be parallel.
    OxGePlane(const OxGePoint3d& origin, const OxGeVector3d& uAxis, const OxGeVector3d& vAxis)
        : origin_(origin), uAxis_(uAxis), vAxis_(vAxis) {}

    const OxGePoint3d& pointOnPlane() const { return origin_; }

    /// The unit vector of u x v.
    OxGeVector3d normal() const { return uAxis_.crossProduct(vAxis_).normal(); }

    void getCoordSystem(OxGePoint3d& origin, OxGeVector3d& uAxis, OxGeVector3d& vAxis) const;

    /// Positive on the side that the normal points to.
    double signedDistanceTo(const OxGePoint3d& point) const { return (point - origin_).dotProduct(normal()); }

    OxGePlane& transformBy(const OxGeMatrix3d& matrix);

private:
    OxGePoint3d origin_;
    OxGeVector3d uAxis_ = OxGeVector3d::kXAxis;
    OxGeVector3d vAxis_ = OxGeVector3d::kYAxis;
};
