#pragma once

#include <array>

class OxGeMatrix3d;

namespace BRK {

/// The kernel's affine transform: p' = linear * p + translation, with `linear` stored by rows.
struct transf {
    std::array<std::array<double, 3>, 3> linear{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::array<double, 3> translation{};
};

}  // namespace BRK

namespace mix {

BRK::transf make_transf(const OxGeMatrix3d& matrix);

}  // namespace mix
