#pragma once

namespace KVX::MathUtil {

inline constexpr double kZEROTOLERANCE = 1e-10;
inline constexpr double kPARAMTOLERANCE = 1e-8;

constexpr bool IsEqual(double left, double right, double tolerance) {
    return left - right <= tolerance && right - left <= tolerance;
}

/// True when `left` exceeds `right` by more than `tolerance`.
constexpr bool IsGreaterThan(double left, double right, double tolerance) { return left - right > tolerance; }

}  // namespace KVX::MathUtil
