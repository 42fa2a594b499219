#pragma once

#include "host/geometry/OxGeCurve3d.h"

/// The straight piece between two points, with parameters from 0 to 1.
class OxGeLineSeg3d final : public OxGeCurve3d {
public:
    OxGeLineSeg3d() = default;
    OxGeLineSeg3d(const OxGePoint3d& start, const OxGePoint3d& end) : start_(start), end_(end) {}

    double startParam() const override { return 0; }
    double endParam() const override { return 1; }
    OxGePoint3d evalPoint(double param) const override { return start_ + (end_ - start_) * param; }
    OxGePoint3d startPoint() const override { return start_; }
    OxGePoint3d endPoint() const override { return end_; }

    /// The nearest point between the two ends.
    OxGePoint3d closestPointTo(const OxGePoint3d& point, const OxGeTol& tol) const;

    OxGePoint3d midPoint() const { return evalPoint(0.5); }

    /// The unit vector from start to end; zero when they coincide.
    OxGeVector3d direction() const { return (end_ - start_).normal(); }

    OxGeLineSeg3d& transformBy(const OxGeMatrix3d& matrix);

private:
    OxGePoint3d start_;
    OxGePoint3d end_;
};
