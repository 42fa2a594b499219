/*
 * Copies matrices between the host's type and the framework's, reading and writing each entry at
 * the same row and column, so that nothing is transposed on the way.
 */
#include "geometry/VelkorGeMatrix.h"

VelkorGeMatrix::VelkorGeMatrix(const OxGeMatrix3d& matrix) {
    Rows rows{};
    for (int row = 0; row < OxGeMatrix3d::kSize; ++row) {
        for (int column = 0; column < OxGeMatrix3d::kSize; ++column) rows[row][column] = matrix(row, column);
    }
    SetTransf(rows);
}

void ToOxGeMatrix(const KVX::Matrix3d& matrix, OxGeMatrix3d& out) {
    for (int row = 0; row < OxGeMatrix3d::kSize; ++row) {
        for (int column = 0; column < OxGeMatrix3d::kSize; ++column) out(row, column) = matrix.Element(row, column);
    }
}
