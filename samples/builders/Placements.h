#pragma once

#include <numbers>

#include "host/geometry/OxGeMatrix3d.h"

/// Short names for the transforms that place things. `a * b` applies `b` first.
namespace samples {

inline OxGeMatrix3d Translation(double x, double y, double z) { return OxGeMatrix3d::translation({x, y, z}); }

/// About an axis through the origin, anticlockwise as seen from its tip.
inline OxGeMatrix3d Rotation(double degrees, const OxGeVector3d& axis) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    return OxGeMatrix3d::rotation(degrees * kRadiansPerDegree, axis);
}

}  // namespace samples
