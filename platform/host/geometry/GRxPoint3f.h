#pragma once

/// A position in single precision, as facets and display lists hold it.
struct GRxPoint3f {
    bool operator==(const GRxPoint3f&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
};
