/*
 * Holds the definition of a planar curve as given and tests whether its control points have all
 * run together.
 */
#include "host/geometry/OxGeNurbCurve2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

OxGeNurbCurve2d::OxGeNurbCurve2d(Definition definition) : definition_(std::move(definition)) {}

bool OxGeNurbCurve2d::isDegenerate(const OxGeTol& tol) const {
    const std::vector<OxGePoint2d>& points = definition_.controlPoints;
    // With no control points the result is true, and front() is not reached.
    return std::ranges::all_of(points, [&](const OxGePoint2d& point) {
        return std::hypot(point.x - points.front().x, point.y - points.front().y) <= tol.equalPoint;
    });
}
