#pragma once

#include "host/geometry/OxGeAngle.h"
#include "host/geometry/OxGeContext.h"
#include "host/geometry/OxGePoint2d.h"
#include "host/geometry/OxGeVector2d.h"

/// A circle, or a piece of one, in a sketch's plane. Angles count from `reference` in the sense in which the arc runs,
/// so the end angle is never below the start angle.
struct OxGeCircArc2d {
    /// True when the arc is no longer than the tolerance.
    bool isDegenerate(const OxGeTol& tol) const { return radius * (endAngle - startAngle) <= tol.equalPoint; }

    OxGePoint2d center;
    double radius = 1;
    double startAngle = 0;
    double endAngle = OxGe::kFullTurn;
    OxGeVector2d reference{1, 0};
    bool clockWise = false;
};
