#pragma once

#include "host/geometry/OxGeContext.h"

class OxGeMatrix3d;

/// A direction with a length. Comparison is within the global tolerance.
class OxGeVector3d {
public:
    static const OxGeVector3d kZero;
    static const OxGeVector3d kXAxis;
    static const OxGeVector3d kYAxis;
    static const OxGeVector3d kZAxis;

    constexpr OxGeVector3d() = default;
    constexpr OxGeVector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr OxGeVector3d operator+(const OxGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr OxGeVector3d operator-(const OxGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr OxGeVector3d operator-() const { return OxGeVector3d() - *this; }  // never makes a negative zero
    constexpr OxGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr OxGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr OxGeVector3d& operator+=(const OxGeVector3d& v) { return *this = *this + v; }
    friend constexpr OxGeVector3d operator*(double factor, const OxGeVector3d& v) { return v * factor; }
    bool operator==(const OxGeVector3d& v) const { return (*this - v).isZeroLength(); }

    constexpr double dotProduct(const OxGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr OxGeVector3d crossProduct(const OxGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }

    double length() const;
    bool isZeroLength(const OxGeTol& tol = OxGeContext::gTol) const { return length() <= tol.equalVector; }

    /// The unit vector. A vector of zero length comes back as it is.
    OxGeVector3d normal(const OxGeTol& tol = OxGeContext::gTol) const;
    OxGeVector3d& normalize(const OxGeTol& tol = OxGeContext::gTol) { return *this = normal(tol); }

    /// A unit vector at right angles to this one; the x axis for the z axis.
    OxGeVector3d perpVector() const;

    /// True for the same and for the opposite direction; false when either is of zero length.
    bool isParallelTo(const OxGeVector3d& v, const OxGeTol& tol = OxGeContext::gTol) const;

    /// The angle between the two, from 0 to pi.
    double angleTo(const OxGeVector3d& v) const;

    /// The smallest rotation about the origin that turns this direction into `v`.
    OxGeMatrix3d rotateTo(const OxGeVector3d& v) const;

    /// Applies the matrix without its translation.
    OxGeVector3d& transformBy(const OxGeMatrix3d& matrix);

    double x = 0;
    double y = 0;
    double z = 0;
};

inline constexpr OxGeVector3d OxGeVector3d::kZero{};
inline constexpr OxGeVector3d OxGeVector3d::kXAxis{1, 0, 0};
inline constexpr OxGeVector3d OxGeVector3d::kYAxis{0, 1, 0};
inline constexpr OxGeVector3d OxGeVector3d::kZAxis{0, 0, 1};
