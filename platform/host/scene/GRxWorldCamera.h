#pragma once

#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"

/// The camera of a window, in centimetres.
struct GRxWorldCamera {
    enum class Projection { kOrthographic = 0, kPerspective = 1 };

    double AspectRatio() const { return fieldWidth / fieldHeight; }
    double Distance() const { return eye.distanceTo(target); }

    OxGePoint3d eye{0, 0, 1};
    OxGePoint3d target;
    OxGeVector3d up = OxGeVector3d::kYAxis;

    /// The size of what the window shows in the plane of the target.
    double fieldWidth = 1;
    double fieldHeight = 1;

    Projection projection = Projection::kOrthographic;
};
