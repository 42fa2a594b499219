/*
 * Supplies the vector operations that need square roots, angles or a matrix. Most rest on
 * normal(), which leaves a zero-length vector alone instead of dividing by zero.
 */
#include "host/geometry/OxGeVector3d.h"

#include <cmath>

#include "host/geometry/OxGeMatrix3d.h"

double OxGeVector3d::length() const { return std::sqrt(dotProduct(*this)); }

OxGeVector3d OxGeVector3d::normal(const OxGeTol& tol) const { return isZeroLength(tol) ? *this : *this / length(); }

OxGeVector3d OxGeVector3d::perpVector() const {
    // What is left of a model axis that is well away from this direction.
    const OxGeVector3d unit = normal();
    // A direction within about 26 degrees of the x axis takes the y axis instead, so the remainder
    // below cannot vanish.
    const OxGeVector3d& axis = std::abs(unit.x) < 0.9 ? kXAxis : kYAxis;
    return (axis - unit * unit.dotProduct(axis)).normal();
}

bool OxGeVector3d::isParallelTo(const OxGeVector3d& v, const OxGeTol& tol) const {
    // The cross product of unit vectors has the sine of their angle as its length, so the
    // tolerance acts on the angle.
    return !isZeroLength(tol) && !v.isZeroLength(tol) && normal(tol).crossProduct(v.normal(tol)).isZeroLength(tol);
}

double OxGeVector3d::angleTo(const OxGeVector3d& v) const {
    // Stays accurate near 0 and pi, where an arc cosine would not, and needs no unit vectors.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

OxGeMatrix3d OxGeVector3d::rotateTo(const OxGeVector3d& v) const {
    const OxGeVector3d axis = normal().crossProduct(v.normal());
    // Parallel directions give no axis. For opposite ones any perpendicular serves: x to -x turns
    // by pi about y.
    return OxGeMatrix3d::rotation(angleTo(v), axis.isZeroLength() ? perpVector() : axis);
}

OxGeVector3d& OxGeVector3d::transformBy(const OxGeMatrix3d& matrix) { return *this = matrix * *this; }
