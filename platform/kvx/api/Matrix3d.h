#pragma once

#include <array>
#include <cstddef>

#include "kvx/api/Transf.h"

namespace KVX {

/// A 4x4 transform that acts on column vectors, so the translation is its last column. By default the identity.
class Matrix3d {
public:
    static constexpr std::size_t kDimension = 4;
    using Rows = std::array<std::array<double, kDimension>, kDimension>;

    Matrix3d() = default;
    explicit Matrix3d(const Transf& transform);

    /// Takes the sixteen entries as they are.
    void SetTransf(const Rows& rows) { rows_ = rows; }
    /// Takes the entries of a homogeneous transform, whose last row need not be (0, 0, 0, 1).
    void SetHomogeneousTransf(const Rows& rows) { SetTransf(rows); }

    static constexpr std::size_t RowDimension() { return kDimension; }
    static constexpr std::size_t ColDimension() { return kDimension; }
    /// Throws `std::out_of_range` outside the matrix.
    double Element(std::size_t row, std::size_t column) const { return rows_.at(row).at(column); }
    const Rows& Elements() const { return rows_; }

    friend bool operator==(const Matrix3d&, const Matrix3d&) = default;

private:
    Rows rows_{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
};

}  // namespace KVX
