/*
 * Brings colour components into the range 0 to `kFull`, whether they arrive as integers or as
 * fractions. Both routes end in the integer constructor, so its clamping covers each of them.
 */
#include "kvx/api/Color.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

namespace KVX {
namespace {

int Clamped(int component) { return std::clamp(component, 0, Color::kFull); }

int FromFraction(double fraction) {
    // `std::clamp` would let NaN through, and `std::lround` has no defined result for it.
    if (std::isnan(fraction)) return 0;
    // Clamping first keeps the product small enough for `int`; 0.5 gives 127.5, which rounds away
    // from zero to 128.
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * Color::kFull));
}

}  // namespace

Color::Color(int red, int green, int blue, int alpha)
    : red_(Clamped(red)), green_(Clamped(green)), blue_(Clamped(blue)), alpha_(Clamped(alpha)) {}

void Color::SetFractionalRGBA(double red, double green, double blue, double alpha) {
    *this = Color(FromFraction(red), FromFraction(green), FromFraction(blue), FromFraction(alpha));
}

std::ostream& operator<<(std::ostream& stream, const Color& color) {
    return stream << fmt::format("rgba({}, {}, {}, {})", color.Red(), color.Green(), color.Blue(), color.Alpha());
}

}  // namespace KVX
