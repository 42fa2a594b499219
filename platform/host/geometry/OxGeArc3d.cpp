#include "host/geometry/OxGeArc3d.h"

#include <algorithm>
#include <cmath>

namespace {

/// The number of equal chords that follow `sweep` radians of a circle to within `deviation`.
int ChordCount(double radius, double sweep, double deviation) {
    constexpr double kWidestChord = OxGe::kFullTurn / 4;
    constexpr double kMostChords = 100'000;
    const double chord = deviation < radius ? 2 * std::acos(1 - deviation / radius) : kWidestChord;
    const double count = std::ceil(std::abs(sweep) / std::min(chord, kWidestChord));
    return count >= 1 ? static_cast<int>(std::min(count, kMostChords)) : 1;
}

void TransformAxis(const OxGeMatrix3d& matrix, OxGeVector3d& axis, double& radius) {
    radius *= axis.transformBy(matrix).length();
    axis.normalize();
}

}  // namespace

OxGeArc3d::OxGeArc3d(const OxGePoint3d& center, const OxGeVector3d& majorAxis, const OxGeVector3d& minorAxis,
                     double majorRadius, double minorRadius, double startAngle, double endAngle)
    : center_(center),
      majorAxis_(majorAxis.normal()),
      minorAxis_(minorAxis.normal()),
      majorRadius_(majorRadius),
      minorRadius_(minorRadius),
      startAngle_(startAngle),
      endAngle_(endAngle) {}

OxGePoint3d OxGeArc3d::evalPoint(double angle) const {
    return center_ + majorAxis_ * (majorRadius_ * std::cos(angle)) + minorAxis_ * (minorRadius_ * std::sin(angle));
}

bool OxGeArc3d::isClosed(const OxGeTol& tol) const {
    return endAngle_ - startAngle_ >= OxGe::kFullTurn - tol.equalVector;
}

double OxGeArc3d::paramOf(const OxGePoint3d& point, const OxGeTol& tol) const {
    // Rounding must not put the start point a whole turn further.
    if (point.isEqualTo(startPoint(), tol)) return startAngle_;
    const OxGeVector3d offset = point - center_;
    const double angle =
        std::atan2(offset.dotProduct(minorAxis_) * majorRadius_, offset.dotProduct(majorAxis_) * minorRadius_);
    return angle - OxGe::kFullTurn * std::floor((angle - startAngle_) / OxGe::kFullTurn);
}

void OxGeArc3d::getSamplePoints(double from, double to, double deviation, std::vector<OxGePoint3d>& points,
                                std::vector<double>& params) const {
    if (to <= from && isClosed()) to += OxGe::kFullTurn;
    const int chords = ChordCount(std::max(majorRadius_, minorRadius_), to - from, deviation);
    points.clear();
    params.clear();
    for (int index = 0; index <= chords; ++index) {
        params.push_back(std::lerp(from, to, static_cast<double>(index) / chords));
        points.push_back(evalPoint(params.back()));
    }
}

void OxGeArc3d::transformBy(const OxGeMatrix3d& matrix) {
    center_.transformBy(matrix);
    TransformAxis(matrix, majorAxis_, majorRadius_);
    TransformAxis(matrix, minorAxis_, minorRadius_);
}
