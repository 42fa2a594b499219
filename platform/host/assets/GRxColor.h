#pragma once

/// A colour with components from 0 to 1; opaque black unless made otherwise.
struct GRxColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// The host's two values that mean "no colour".
    static const GRxColor notAColor;
    static const GRxColor notAColor2;

    friend bool operator==(const GRxColor&, const GRxColor&) = default;
};

inline constexpr GRxColor GRxColor::notAColor{-1, -1, -1, -1};
inline constexpr GRxColor GRxColor::notAColor2{-2, -2, -2, -2};
