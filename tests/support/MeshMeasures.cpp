/*
 * Goes once over the triangles of a mesh, summing area and signed volume from one cross product
 * each and balancing the directions in which edges are used. Vertices pass through the mesh's
 * transform before they are measured. Only the first three corners count towards area and volume.
 */
#include "support/MeshMeasures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace {

using KVX::Vector;

Vector Cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector Difference(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vector PlacedVertex(const KVX::IPolygonMesh& mesh, std::uint32_t index) {
    const KVX::PolygonVertex p = mesh.VertexAt(index);
    if (!mesh.Transform()) return {p.x, p.y, p.z};
    const auto apply = [&](const auto& row) { return row[0] * p.x + row[1] * p.y + row[2] * p.z + row[3]; };
    const auto& rows = mesh.Transform()->Elements();
    return {apply(rows[0]), apply(rows[1]), apply(rows[2])};
}

}  // namespace

MeshMeasures Measure(const KVX::IPolygonMesh& mesh) {
    MeshMeasures measures;
    // The key has the smaller index first; ascending use adds 1 and descending use takes 1 away.
    // Triangle 0, 1, 2 leaves edge (1, 2) at 1, and a neighbour 2, 1, 3 brings it back to 0.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edgeBalance;
    for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
        std::unique_ptr<KVX::IPolygon> polygon;
        mesh.PolygonAt(i, polygon);
        const auto corners = polygon->VertexIndices();
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const std::uint32_t from = corners[corner];
            const std::uint32_t to = corners[(corner + 1) % corners.size()];
            if (from != to) edgeBalance[std::minmax(from, to)] += from < to ? 1 : -1;
        }

        const Vector a = PlacedVertex(mesh, corners[0]);
        const Vector normal =
            Cross(Difference(PlacedVertex(mesh, corners[1]), a), Difference(PlacedVertex(mesh, corners[2]), a));
        measures.area += normal.Length() / 2;
        // The signed volume of the tetrahedron between the triangle and the origin. The parts
        // outside a closed mesh cancel out.
        measures.volume += (a.x * normal.x + a.y * normal.y + a.z * normal.z) / 6;
    }
    // all_of holds for an empty map, so a mesh without edges has to be ruled out separately.
    measures.closed =
        !edgeBalance.empty() && std::ranges::all_of(edgeBalance, [](const auto& edge) { return edge.second == 0; });
    return measures;
}
