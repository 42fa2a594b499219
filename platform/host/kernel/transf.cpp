/*
 * Splits the first three rows of the matrix: columns 0 to 2 form the linear part, column 3 the
 * translation.
 */
#include "host/kernel/transf.h"

#include "host/geometry/OxGeMatrix3d.h"

BRK::transf mix::make_transf(const OxGeMatrix3d& matrix) {
    BRK::transf result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) result.linear[row][column] = matrix(row, column);
        result.translation[row] = matrix(row, 3);
    }
    return result;
}
