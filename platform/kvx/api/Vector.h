#pragma once

#include <cmath>

namespace KVX {

struct Position {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    double Length() const { return std::hypot(x, y, z); }

    friend bool operator==(const Vector&, const Vector&) = default;
};

/// A direction. Construction scales it to length 1; the zero vector, which has no direction, stays zero.
struct UnitVector : Vector {
    UnitVector() = default;
    UnitVector(double dx, double dy, double dz) : UnitVector(Vector{dx, dy, dz}) {}
    explicit UnitVector(const Vector& vector) : Vector(vector) {
        if (const double length = Length(); length > 0) {
            x /= length;
            y /= length;
            z /= length;
        }
    }
};

}  // namespace KVX
