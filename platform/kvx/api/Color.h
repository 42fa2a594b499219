#pragma once

#include <iosfwd>

namespace KVX {

/// Red, green, blue and alpha, each from 0 to 255; by default opaque black. Values outside the range are clamped.
class Color {
public:
    static constexpr int kFull = 255;

    Color() = default;
    Color(int red, int green, int blue, int alpha);
    /// From fractions, as `SetFractionalRGBA` takes them.
    Color(double red, double green, double blue, double alpha) { SetFractionalRGBA(red, green, blue, alpha); }

    /// Takes fractions from 0 to 1 to the nearest step; NaN counts as 0.
    void SetFractionalRGBA(double red, double green, double blue, double alpha);

    int Red() const { return red_; }
    int Green() const { return green_; }
    int Blue() const { return blue_; }
    int Alpha() const { return alpha_; }

    friend bool operator==(const Color&, const Color&) = default;

private:
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    int alpha_ = kFull;
};

/// Writes "rgba(255, 128, 0, 255)".
std::ostream& operator<<(std::ostream& stream, const Color& color);

}  // namespace KVX
