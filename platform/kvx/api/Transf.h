#pragma once

#include <array>

#include "kvx/api/Vector.h"

namespace KVX {

/// A transform in the solid kernel's terms: p' = scale * affine * p + translation, with `affine` given row by row.
struct Transf {
    std::array<std::array<double, 3>, 3> affine{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vector translation;
    double scale = 1;
};

}  // namespace KVX
