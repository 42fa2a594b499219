/*
 * Projects a point by stepping back along the normal; the signed distance makes this work from
 * either side.
 */
#include "host/geometry/OxGePoint3d.h"

#include "host/geometry/OxGeMatrix3d.h"
#include "host/geometry/OxGePlane.h"

OxGePoint3d OxGePoint3d::orthoProject(const OxGePlane& plane) const {
    return *this - plane.normal() * plane.signedDistanceTo(*this);
}

OxGePoint3d& OxGePoint3d::transformBy(const OxGeMatrix3d& matrix) { return *this = matrix * *this; }
