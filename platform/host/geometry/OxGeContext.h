#pragma once

/// How far apart two points, and two unit vectors, may be and still count as equal.
struct OxGeTol {
    double equalPoint = 1e-10;
    double equalVector = 1e-10;
};

namespace OxGeContext {

/// The tolerance of every comparison that is given no other.
inline constexpr OxGeTol gTol;

}  // namespace OxGeContext
