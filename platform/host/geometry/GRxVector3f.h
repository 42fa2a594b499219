#pragma once

/// A direction in single precision, as facets and display lists hold it.
struct GRxVector3f {
    bool operator==(const GRxVector3f&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
};
