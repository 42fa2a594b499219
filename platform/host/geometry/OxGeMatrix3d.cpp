/*
 * Builds, combines and inverts 4 x 4 transforms. Each factory works out where the unit axes go and
 * leaves it to coordSystem to fill the columns; rotation, scaling and mirroring pass through About
 * on the way, which picks the translation that keeps a chosen point fixed. Products with points
 * and vectors read the upper three rows, so a last row other than 0, 0, 0, 1 has no effect on
 * them.
 */
#include "host/geometry/OxGeMatrix3d.h"

#include <cmath>
#include <stdexcept>

#include <Eigen/Geometry>
#include <Eigen/LU>

#include "host/geometry/OxGePlane.h"

namespace {

using RowMajorMatrix = Eigen::Matrix<double, OxGeMatrix3d::kSize, OxGeMatrix3d::kSize, Eigen::RowMajor>;

/// The linear map that takes the unit axes to the given ones, applied about `centre`.
OxGeMatrix3d About(const OxGePoint3d& centre, const OxGeVector3d& x, const OxGeVector3d& y, const OxGeVector3d& z) {
    // The sum is where the linear map alone would send the centre, and the difference brings it
    // back. Scaling by 2 about (1, 0, 0) gives the translation 1 - 2 = -1, so x = 1 maps to 2 - 1
    // = 1.
    return OxGeMatrix3d::coordSystem(centre - (x * centre.x + y * centre.y + z * centre.z), x, y, z);
}

}  // namespace

OxGeMatrix3d OxGeMatrix3d::translation(const OxGeVector3d& offset) {
    return coordSystem(OxGePoint3d::kOrigin + offset, OxGeVector3d::kXAxis, OxGeVector3d::kYAxis, OxGeVector3d::kZAxis);
}

OxGeMatrix3d OxGeMatrix3d::rotation(double angle, const OxGeVector3d& axis, const OxGePoint3d& centre) {
    // Eigen's angle-axis conversion expects a unit axis, while callers may pass one of another
    // length.
    const OxGeVector3d unit = axis.normal();
    const Eigen::Matrix3d turn = Eigen::AngleAxisd(angle, Eigen::Vector3d(unit.x, unit.y, unit.z)).toRotationMatrix();
    const auto column = [&turn](int index) { return OxGeVector3d(turn(0, index), turn(1, index), turn(2, index)); };
    return About(centre, column(0), column(1), column(2));
}

OxGeMatrix3d OxGeMatrix3d::scaling(double factor, const OxGePoint3d& centre) {
    return About(centre, {factor, 0, 0}, {0, factor, 0}, {0, 0, factor});
}

OxGeMatrix3d OxGeMatrix3d::mirroring(const OxGePlane& plane) {
    const auto reflect = [normal = plane.normal()](const OxGeVector3d& v) {
        // Takes away the part along the normal twice: once to reach the plane, once more to reach
        // the other side. For the xy plane, z becomes -z while x and y stay.
        return v - normal * (2 * normal.dotProduct(v));
    };
    return About(plane.pointOnPlane(), reflect(OxGeVector3d::kXAxis), reflect(OxGeVector3d::kYAxis),
                 reflect(OxGeVector3d::kZAxis));
}

OxGeMatrix3d OxGeMatrix3d::coordSystem(const OxGePoint3d& origin, const OxGeVector3d& xAxis, const OxGeVector3d& yAxis,
                                       const OxGeVector3d& zAxis) {
    // Starts as the identity, and the loop writes rows 0 to 2, so the last row stays 0, 0, 0, 1.
    OxGeMatrix3d matrix;
    int column = 0;
    for (const OxGeVector3d& v : {xAxis, yAxis, zAxis, origin.asVector()}) {
        matrix(0, column) = v.x;
        matrix(1, column) = v.y;
        matrix(2, column) = v.z;
        ++column;
    }
    return matrix;
}

// Written out: an assembly walk multiplies once per occurrence, and must stay usable in an unoptimised build.
OxGeMatrix3d OxGeMatrix3d::operator*(const OxGeMatrix3d& right) const {
    // A separate result, so that either operand may also be the target of the assignment, as in
    // postMultBy and preMultBy.
    OxGeMatrix3d product;
    for (int row = 0; row < kSize; ++row) {
        const double* left = entry_[row];
        for (int column = 0; column < kSize; ++column) {
            product.entry_[row][column] = left[0] * right.entry_[0][column] + left[1] * right.entry_[1][column] +
                                          left[2] * right.entry_[2][column] + left[3] * right.entry_[3][column];
        }
    }
    return product;
}

OxGePoint3d OxGeMatrix3d::operator*(const OxGePoint3d& point) const {
    // The vector product leaves the translation out, so it is added here from the last column.
    return OxGePoint3d::kOrigin + (*this * point.asVector() + Column(3));
}

OxGeVector3d OxGeMatrix3d::operator*(const OxGeVector3d& vector) const {
    const auto along = [&vector](const double* row) {
        return row[0] * vector.x + row[1] * vector.y + row[2] * vector.z;
    };
    return {along(entry_[0]), along(entry_[1]), along(entry_[2])};
}

bool OxGeMatrix3d::operator==(const OxGeMatrix3d& other) const {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // The tolerance is absolute and the same for axis and translation entries; a NaN entry
            // makes the matrices unequal.
            const bool near = std::abs(entry_[row][column] - other(row, column)) <= OxGeContext::gTol.equalPoint;
            if (!near) return false;
        }
    }
    return true;
}

OxGeMatrix3d OxGeMatrix3d::inverse() const {
    OxGeMatrix3d result;
    Eigen::Map<RowMajorMatrix> inverted(&result.entry_[0][0]);
    // Both maps view the entries in place, row by row, so the assignment writes straight into the
    // result.
    inverted = Eigen::Map<const RowMajorMatrix>(&entry_[0][0]).inverse();
    // Eigen does not report a zero determinant here; it shows up as infinite or NaN entries. A
    // nearly singular matrix with finite results passes.
    if (!inverted.allFinite()) throw std::domain_error("a singular matrix has no inverse");
    return result;
}

// The signed volume spanned by the images of the unit axes: 8 for a scaling by 2, -1 for a
// mirroring.
double OxGeMatrix3d::det() const { return Column(0).crossProduct(Column(1)).dotProduct(Column(2)); }

void OxGeMatrix3d::getCoordSystem(OxGePoint3d& origin, OxGeVector3d& xAxis, OxGeVector3d& yAxis,
                                  OxGeVector3d& zAxis) const {
    origin = OxGePoint3d::kOrigin + Column(3);
    xAxis = Column(0);
    yAxis = Column(1);
    zAxis = Column(2);
}
