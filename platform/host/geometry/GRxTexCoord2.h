#pragma once

/// A position in a texture.
struct GRxTexCoord2 {
    bool operator==(const GRxTexCoord2&) const = default;

    float u = 0;
    float v = 0;
};
