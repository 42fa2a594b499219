#pragma once

#include "kvx/api/Vector.h"

namespace KVX {

/// The plane through `point` that faces along `normal`; by default the XY plane.
struct Plane {
    Position point;
    UnitVector normal{0, 0, 1};

    friend bool operator==(const Plane&, const Plane&) = default;
};

}  // namespace KVX
