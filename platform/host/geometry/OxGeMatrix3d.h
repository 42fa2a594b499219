#pragma once

#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"

class OxGePlane;

/// A 4 x 4 transform of column vectors: the translation is the last column, and `a * b` applies `b` first. The default
/// is the identity. Comparison is entry by entry, within the global tolerance.
class OxGeMatrix3d {
public:
    static constexpr int kSize = 4;
    static const OxGeMatrix3d kIdentity;

    static OxGeMatrix3d translation(const OxGeVector3d& offset);

    /// Turns by `angle` radians, anticlockwise as seen from the tip of `axis`.
    static OxGeMatrix3d rotation(double angle, const OxGeVector3d& axis,
                                 const OxGePoint3d& centre = OxGePoint3d::kOrigin);
    static OxGeMatrix3d scaling(double factor, const OxGePoint3d& centre = OxGePoint3d::kOrigin);
    static OxGeMatrix3d mirroring(const OxGePlane& plane);

    /// Takes the model's origin and axes to the given ones.
    static OxGeMatrix3d coordSystem(const OxGePoint3d& origin, const OxGeVector3d& xAxis, const OxGeVector3d& yAxis,
                                    const OxGeVector3d& zAxis);

    double operator()(int row, int column) const { return entry_[row][column]; }
    double& operator()(int row, int column) { return entry_[row][column]; }

    OxGeMatrix3d operator*(const OxGeMatrix3d& right) const;
    OxGePoint3d operator*(const OxGePoint3d& point) const;
    OxGeVector3d operator*(const OxGeVector3d& vector) const;
    bool operator==(const OxGeMatrix3d& other) const;

    OxGeMatrix3d& postMultBy(const OxGeMatrix3d& right) { return *this = *this * right; }
    OxGeMatrix3d& preMultBy(const OxGeMatrix3d& left) { return *this = left * *this; }

    /// Throws `std::domain_error` when the matrix is singular.
    OxGeMatrix3d inverse() const;

    /// Of the linear part: negative for a transform that mirrors.
    double det() const;

    /// The images of the model's origin and unit axes.
    void getCoordSystem(OxGePoint3d& origin, OxGeVector3d& xAxis, OxGeVector3d& yAxis, OxGeVector3d& zAxis) const;

private:
    OxGeVector3d Column(int column) const { return {entry_[0][column], entry_[1][column], entry_[2][column]}; }

    double entry_[kSize][kSize] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

inline constexpr OxGeMatrix3d OxGeMatrix3d::kIdentity{};
