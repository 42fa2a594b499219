#pragma once

#include <vector>

#include "host/geometry/OxGeAngle.h"
#include "host/geometry/OxGeCurve3d.h"

/// What circular and elliptical arcs share. The point at angle t is
/// `center + majorAxis * majorRadius * cos(t) + minorAxis * minorRadius * sin(t)`, so an arc always runs anticlockwise
/// about its normal. The major radius need not be the larger one.
class OxGeArc3d : public OxGeCurve3d {
public:
    double startParam() const override { return startAngle_; }
    double endParam() const override { return endAngle_; }
    OxGePoint3d evalPoint(double angle) const override;

    const OxGePoint3d& center() const { return center_; }
    OxGeVector3d normal() const { return majorAxis_.crossProduct(minorAxis_); }
    const OxGeVector3d& majorAxis() const { return majorAxis_; }
    const OxGeVector3d& minorAxis() const { return minorAxis_; }
    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }

    /// True when the arc sweeps a full turn.
    bool isClosed(const OxGeTol& tol = OxGeContext::gTol) const;
    bool isPeriodic() const { return isClosed(); }

    /// The angle of a point on the arc, within the turn that begins at the start angle.
    double paramOf(const OxGePoint3d& point, const OxGeTol& tol = OxGeContext::gTol) const;

    /// Replaces the lists by evenly spaced points from one angle to the other, both included, whose chords stay within
    /// `deviation` of the arc. On a closed arc an end that is not beyond the start lies one turn further.
    void getSamplePoints(double from, double to, double deviation, std::vector<OxGePoint3d>& points,
                         std::vector<double>& params) const;

    /// Every point keeps its angle. The matrix may rotate, move, mirror and scale uniformly.
    void transformBy(const OxGeMatrix3d& matrix);

protected:
    /// The axes must be at right angles; their lengths do not matter.
    OxGeArc3d(const OxGePoint3d& center, const OxGeVector3d& majorAxis, const OxGeVector3d& minorAxis,
              double majorRadius, double minorRadius, double startAngle, double endAngle);

private:
    OxGePoint3d center_;
    OxGeVector3d majorAxis_;
    OxGeVector3d minorAxis_;
    double majorRadius_;
    double minorRadius_;
    double startAngle_;
    double endAngle_;
};
