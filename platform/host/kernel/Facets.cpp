/*
 * Transforms a face's triangles in double precision and stores them back as floats, keeping
 * normals and winding consistent.
 */
#include "host/kernel/Facets.h"

#include <cstddef>
#include <utility>

#include "host/geometry/OxGeMatrix3d.h"

namespace {

template <typename Single, typename Double>
Single Narrowed(const Double& value) {
    return {static_cast<float>(value.x), static_cast<float>(value.y), static_cast<float>(value.z)};
}

}  // namespace

void BRK::Facets::TransformBy(const OxGeMatrix3d& matrix) {
    for (GRxPoint3f& p : vertices) p = Narrowed<GRxPoint3f>(matrix * OxGePoint3d(p.x, p.y, p.z));

    // Normals follow the cofactors of the matrix, which unlike its inverse always exist.
    OxGePoint3d origin;
    OxGeVector3d x;
    OxGeVector3d y;
    OxGeVector3d z;
    matrix.getCoordSystem(origin, x, y, z);
    const bool mirrors = matrix.det() < 0;
    for (GRxVector3f& n : normals) {
        // The cross products are the cofactor columns. Doubling x alone turns the normal (1, 1, 0)
        // into (1, 2, 0) before scaling to unit length.
        const OxGeVector3d turned = n.x * y.crossProduct(z) + n.y * z.crossProduct(x) + n.z * x.crossProduct(y);
        // Under a mirroring the cofactors point inwards, hence the sign change.
        n = Narrowed<GRxVector3f>((mirrors ? -turned : turned).normal());
    }

    if (!mirrors) return;
    // Mirroring reverses the winding; swapping two corners, 0, 1, 2 to 0, 2, 1, restores it.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}
