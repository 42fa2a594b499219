#pragma once

#include <vector>

/// The knots of a NURBS curve, repeated ones written out.
class OxGeKnotVector {
public:
    /// Knots closer than this are one repeated knot.
    static constexpr double globalKnotTolerance = 1e-9;

    OxGeKnotVector() = default;

    /// Throws `std::invalid_argument` when the knots descend.
    explicit OxGeKnotVector(std::vector<double> knots);

    /// Knots from 0 to 1, evenly spaced, for a curve that starts and ends on its outer control points.
    static OxGeKnotVector clamped(int degree, int controlPointCount);

    int length() const { return static_cast<int>(knots_.size()); }

    /// Throws `std::out_of_range` for an index outside the knots.
    double operator[](int index) const { return knots_.at(index); }

private:
    std::vector<double> knots_;
};
