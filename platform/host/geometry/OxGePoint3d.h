/*
 * Keeps positions apart from directions through its operators: a point moved by a vector is a
 * point, and the difference of two points is a vector. Distance and comparison build on that
 * difference.
 */
#pragma once

#include "host/geometry/OxGeContext.h"
#include "host/geometry/OxGeVector3d.h"

// Declared here rather than included, since the headers of both classes include this one.
class OxGeMatrix3d;
class OxGePlane;

/// A position in space. Comparison is within the global tolerance.
class OxGePoint3d {
public:
    static const OxGePoint3d kOrigin;

    constexpr OxGePoint3d() = default;
    constexpr OxGePoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr OxGePoint3d operator+(const OxGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr OxGePoint3d operator-(const OxGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr OxGeVector3d operator-(const OxGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr OxGePoint3d& operator+=(const OxGeVector3d& v) { return *this = *this + v; }
    // Not transitive: two points can each equal a third and still differ from one another.
    bool operator==(const OxGePoint3d& p) const { return isEqualTo(p); }

    constexpr OxGeVector3d asVector() const { return {x, y, z}; }
    double distanceTo(const OxGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const OxGePoint3d& p, const OxGeTol& tol = OxGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint;
    }

    /// The foot of the perpendicular from this point to the plane.
    OxGePoint3d orthoProject(const OxGePlane& plane) const;

    OxGePoint3d& transformBy(const OxGeMatrix3d& matrix);

    double x = 0;
    double y = 0;
    double z = 0;
};

// Defined after the class, because a constexpr object needs a complete type.
inline constexpr OxGePoint3d OxGePoint3d::kOrigin{};
