#pragma once

#include <numbers>

namespace OxGe {

/// The sweep of a closed arc, in radians.
inline constexpr double kFullTurn = 2 * std::numbers::pi;

}  // namespace OxGe
