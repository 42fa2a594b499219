#pragma once

#include <cfloat>

#include "host/geometry/OxGePoint3d.h"

class OxGeMatrix3d;

/// A box along the model's axes. The default one is empty: it holds no point, and any point extends it.
struct OxGeBoundBox3d {
    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }

    OxGeBoundBox3d& extend(const OxGePoint3d& point);
    OxGeBoundBox3d& extend(const OxGeBoundBox3d& box);

    /// Becomes the box around its eight transformed corners; an empty box stays empty.
    OxGeBoundBox3d& transformBy(const OxGeMatrix3d& matrix);

    OxGePoint3d min{DBL_MAX, DBL_MAX, DBL_MAX};
    OxGePoint3d max{-DBL_MAX, -DBL_MAX, -DBL_MAX};
};
