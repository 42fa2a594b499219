#pragma once

#include "host/geometry/OxGeAngle.h"
#include "host/geometry/OxGeCircArc2d.h"
#include "host/geometry/OxGeContext.h"
#include "host/geometry/OxGePoint2d.h"
#include "host/geometry/OxGeVector2d.h"

/// An ellipse, or a piece of one, in a sketch's plane. Angles count from the major axis in the sense in which the arc
/// runs, so the end angle is never below the start angle.
class OxGeEllipArc2d {
public:
    OxGeEllipArc2d(const OxGePoint2d& center, const OxGeVector2d& majorAxis, double majorRadius, double minorRadius,
                   double startAngle = 0, double endAngle = OxGe::kFullTurn, bool clockWise = false);
    explicit OxGeEllipArc2d(const OxGeCircArc2d& arc);

    const OxGePoint2d& center() const { return center_; }
    const OxGeVector2d& majorAxis() const { return majorAxis_; }
    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }
    double startAng() const { return startAngle_; }
    double endAng() const { return endAngle_; }
    bool isClockWise() const { return clockWise_; }

    /// True when the arc has collapsed to a point or a line.
    bool isDegenerate(const OxGeTol& tol) const;

private:
    OxGePoint2d center_;
    OxGeVector2d majorAxis_;
    double majorRadius_;
    double minorRadius_;
    double startAngle_;
    double endAngle_;
    bool clockWise_;
};
