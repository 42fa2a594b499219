#pragma once

#include <vector>

#include "host/geometry/OxGeCurve3d.h"
#include "host/geometry/OxGeKnotVector.h"

/// A B-spline curve, rational when it has weights. Its index getters throw `std::out_of_range`.
class OxGeNurbCurve3d final : public OxGeCurve3d {
public:
    /// Throws `std::invalid_argument` unless there are more control points than the degree, `degree + 1` more knots
    /// than control points, and a weight for each control point or none.
    OxGeNurbCurve3d(int degree, OxGeKnotVector knots, std::vector<OxGePoint3d> controlPoints,
                    std::vector<double> weights = {}, bool periodic = false);

    double startParam() const override { return knots_[degree_]; }
    double endParam() const override { return knots_[numControlPoints()]; }
    OxGePoint3d evalPoint(double param) const override;

    int degree() const { return degree_; }
    int numKnots() const { return knots_.length(); }
    int numControlPoints() const { return static_cast<int>(controlPoints_.size()); }
    bool isRational() const { return !weights_.empty(); }
    bool isPeriodic() const { return periodic_; }
    bool isClosed(const OxGeTol& tol = OxGeContext::gTol) const { return startPoint().isEqualTo(endPoint(), tol); }

    double knotAt(int index) const { return knots_[index]; }
    const OxGePoint3d& controlPointAt(int index) const { return controlPoints_.at(index); }

    /// Only a rational curve has weights.
    double weightAt(int index) const { return weights_.at(index); }

    void transformBy(const OxGeMatrix3d& matrix);

private:
    int SpanOf(double param) const;

    int degree_;
    OxGeKnotVector knots_;
    std::vector<OxGePoint3d> controlPoints_;
    std::vector<double> weights_;
    bool periodic_;
};
