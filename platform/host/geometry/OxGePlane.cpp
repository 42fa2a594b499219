/*
 * Derives a plane's axes from a normal and moves the plane by its origin and axes.
 */
#include "host/geometry/OxGePlane.h"

// Crossing in this order makes u x v point along the given normal: z gives u = x and v = y.
OxGePlane::OxGePlane(const OxGePoint3d& origin, const OxGeVector3d& normal)
    : origin_(origin), uAxis_(normal.perpVector()), vAxis_(normal.normal().crossProduct(uAxis_)) {}

void OxGePlane::getCoordSystem(OxGePoint3d& origin, OxGeVector3d& uAxis, OxGeVector3d& vAxis) const {
    origin = origin_;
    uAxis = uAxis_;
    vAxis = vAxis_;
}

OxGePlane& OxGePlane::transformBy(const OxGeMatrix3d& matrix) {
    origin_.transformBy(matrix);
    uAxis_.transformBy(matrix);
    vAxis_.transformBy(matrix);
    return *this;
}
