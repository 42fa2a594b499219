/*
 * Fills the matrix from a transform: the scale multiplies the affine part but not the translation.
 */
#include "kvx/api/Matrix3d.h"

namespace KVX {

Matrix3d::Matrix3d(const Transf& transform) {
    const std::array translation{transform.translation.x, transform.translation.y, transform.translation.z};
    for (std::size_t row = 0; row < translation.size(); ++row) {
        for (std::size_t column = 0; column < translation.size(); ++column) {
            rows_[row][column] = transform.scale * transform.affine[row][column];
        }
        // The bottom row stays (0, 0, 0, 1) from its initialiser.
        rows_[row].back() = translation[row];
    }
}

}  // namespace KVX
