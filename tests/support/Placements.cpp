/*
 * Renders points and object extents as rounded text and converts matrices to the host's type.
 */
#include "support/Placements.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "host/geometry/OxGeBoundBox3d.h"
#include "host/kernel/mix.h"
#include "kvx/api/IPolygonMesh.h"
#include "kvx/brep/BRKBrep.h"

// For example, 1.23456 becomes 1.235, and -0.0004 rounds to -0 and so ends as 0.
std::string PointText(const OxGePoint3d& point) {
    // Adding zero turns -0 into 0.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000 + 0.0; };
    return fmt::format("({}, {}, {})", rounded(point.x), rounded(point.y), rounded(point.z));
}

OxGeMatrix3d HostMatrix(const KVX::Matrix3d* matrix) {
    OxGeMatrix3d result;
    for (int row = 0; matrix != nullptr && row < OxGeMatrix3d::kSize; ++row) {
        for (int column = 0; column < OxGeMatrix3d::kSize; ++column) result(row, column) = matrix->Element(row, column);
    }
    return result;
}

// An object of neither kind leaves the box empty and gives an empty text. Mesh vertices are taken
// as stored: the mesh's own Transform() does not enter, only `place`.
std::string BoxText(const KVX::IObject& object, const OxGeMatrix3d& place) {
    OxGeBoundBox3d box;
    if (const auto* brep = dynamic_cast<const KVX::BRKBrep*>(&object)) box = mix::body_box(brep->Body());
    const auto* mesh = dynamic_cast<const KVX::IPolygonMesh*>(&object);
    for (std::uint32_t i = 0; mesh != nullptr && i < mesh->VertexCount(); ++i) {
        const auto vertex = mesh->VertexAt(i);
        box.extend(OxGePoint3d{vertex.x, vertex.y, vertex.z});
    }
    if (box.transformBy(place).isEmpty()) return {};
    return PointText(box.min) + " to " + PointText(box.max);
}
