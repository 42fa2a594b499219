#include "host/geometry/OxGeBoundBox3d.h"

#include <algorithm>

#include "host/geometry/OxGeMatrix3d.h"

OxGeBoundBox3d& OxGeBoundBox3d::extend(const OxGePoint3d& point) {
    if (isEmpty()) return *this = {.min = point, .max = point};
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
    return *this;
}

OxGeBoundBox3d& OxGeBoundBox3d::extend(const OxGeBoundBox3d& box) {
    return box.isEmpty() ? *this : extend(box.min).extend(box.max);
}

OxGeBoundBox3d& OxGeBoundBox3d::transformBy(const OxGeMatrix3d& matrix) {
    if (isEmpty()) return *this;
    OxGeBoundBox3d placed;
    for (const double x : {min.x, max.x}) {
        for (const double y : {min.y, max.y}) {
            for (const double z : {min.z, max.z}) placed.extend(matrix * OxGePoint3d(x, y, z));
        }
    }
    return *this = placed;
}
