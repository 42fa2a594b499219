/*
 * Makes nearly equal knots exactly equal on construction, so that later code can compare them
 * without a tolerance.
 */
#include "host/geometry/OxGeKnotVector.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

OxGeKnotVector::OxGeKnotVector(std::vector<double> knots) : knots_(std::move(knots)) {
    for (std::size_t index = 1; index < knots_.size(); ++index) {
        const double gap = knots_[index] - knots_[index - 1];
        if (gap < -globalKnotTolerance) throw std::invalid_argument("knots must not descend");
        // Levels a tiny descent too; the next gap is measured from the levelled value.
        if (gap <= globalKnotTolerance) knots_[index] = knots_[index - 1];
    }
}

OxGeKnotVector OxGeKnotVector::clamped(int degree, int controlPointCount) {
    // At least one span, because the loop divides by it. Degree 3 with 5 points gives 2 spans and
    // the nine knots 0, 0, 0, 0, 0.5, 1, 1, 1, 1.
    const int spans = std::max(controlPointCount - degree, 1);
    std::vector<double> knots;
    for (int index = -degree; index <= spans + degree; ++index) {
        knots.push_back(static_cast<double>(std::clamp(index, 0, spans)) / spans);
    }
    return OxGeKnotVector(std::move(knots));
}
