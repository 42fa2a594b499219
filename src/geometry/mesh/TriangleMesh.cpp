#include "geometry/mesh/TriangleMesh.h"

#include <stdexcept>

namespace {

[[noreturn]] void ThrowNoSuchPolygon() { throw std::out_of_range("The mesh has no such polygon."); }

}  // namespace

TriangleMesh::Triangle TriangleMesh::TriangleAt(std::span<const std::uint32_t> indices, std::uint32_t index) {
    if (index >= indices.size() / kCorners) ThrowNoSuchPolygon();
    const std::size_t first = index * kCorners;
    return {indices[first], indices[first + 1], indices[first + 2]};
}

std::unique_ptr<KVX::IPolygon> TriangleMesh::MakePolygon(const Triangle& vertices, const Triangle& normals,
                                                         const Triangle& textureVertices) {
    auto polygon = KVX::PolygonFactory::Create(kCorners);
    polygon->SetVertexIndices(vertices);
    polygon->SetNormalIndices(normals);
    polygon->SetStyleIndices(Triangle{});
    polygon->SetTextureIndices(0, textureVertices);
    return polygon;
}

void TriangleMesh::RequirePolygon(std::uint32_t index) const {
    if (index >= PolygonCount()) ThrowNoSuchPolygon();
}
