/*
 * Checks, evaluates and transforms a B-spline curve. evalPoint asks SpanOf which knot interval
 * holds the parameter, then blends the degree + 1 control points that act there.
 */
#include "host/geometry/OxGeNurbCurve3d.h"

#include <cmath>
#include <stdexcept>
#include <utility>

OxGeNurbCurve3d::OxGeNurbCurve3d(int degree, OxGeKnotVector knots, std::vector<OxGePoint3d> controlPoints,
                                 std::vector<double> weights, bool periodic)
    : degree_(degree),
      knots_(std::move(knots)),
      controlPoints_(std::move(controlPoints)),
      weights_(std::move(weights)),
      periodic_(periodic) {
    // Tests the members, since the parameters have been moved from. Once it holds, the knots that
    // startParam and endParam read exist.
    const bool fits = degree_ >= 1 && numControlPoints() > degree_ && numKnots() == numControlPoints() + degree_ + 1 &&
                      (weights_.empty() || weights_.size() == controlPoints_.size());
    if (!fits) throw std::invalid_argument("degree, knots, control points and weights do not make a NURBS curve");
}

int OxGeNurbCurve3d::SpanOf(double param) const {
    // The end parameter belongs to the last span that has a length.
    int span = degree_;
    while (span + 1 < numControlPoints() && knots_[span + 1] <= param && knots_[span + 1] < endParam()) ++span;
    return span;
}

// De Boor's algorithm, on homogeneous points.
OxGePoint3d OxGeNurbCurve3d::evalPoint(double param) const {
    struct Weighted {
        OxGeVector3d point;
        double weight;
    };
    const int first = SpanOf(param) - degree_;
    std::vector<Weighted> row;
    for (int index = first; index <= first + degree_; ++index) {
        const double weight = isRational() ? weights_[index] : 1.0;
        row.push_back({controlPoints_[index].asVector() * weight, weight});
    }
    for (int level = 1; level <= degree_; ++level) {
        // Runs downwards because each step needs row[index - 1] as the previous level left it.
        for (int index = degree_; index >= level; --index) {
            const double from = knots_[first + index];
            const double width = knots_[first + index + degree_ + 1 - level] - from;
            // Repeated knots can leave no width, and the share of 0 avoids dividing by it.
            const double share = width > 0 ? (param - from) / width : 0;
            row[index] = {row[index - 1].point * (1 - share) + row[index].point * share,
                          std::lerp(row[index - 1].weight, row[index].weight, share)};
        }
    }
    // The points were multiplied by their weights above, so the blended weight is divided out at
    // the end.
    return OxGePoint3d::kOrigin + row.back().point / row.back().weight;
}

void OxGeNurbCurve3d::transformBy(const OxGeMatrix3d& matrix) {
    // Knots and weights can stay as they are, because an affine map of the control points maps the
    // whole curve.
    for (OxGePoint3d& point : controlPoints_) point.transformBy(matrix);
}
