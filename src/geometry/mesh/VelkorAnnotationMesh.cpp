/*
 * Serves triangles from two flat lists taken over at construction, and builds each vertex and
 * polygon on request.
 */
#include "geometry/mesh/VelkorAnnotationMesh.h"

#include <cstddef>
#include <utility>

VelkorAnnotationMesh::VelkorAnnotationMesh(KVX::UTF8String id, KVX::UTF16String label, std::uint32_t vertexCount,
                                           std::uint32_t triangleCount, std::vector<double> coordinates,
                                           std::vector<std::uint32_t> indices)
    : TriangleMesh(std::move(id), std::move(label)),
      vertexCount_(vertexCount),
      triangleCount_(triangleCount),
      coordinates_(std::move(coordinates)),
      indices_(std::move(indices)) {}

KVX::PolygonVertex VelkorAnnotationMesh::VertexAt(std::uint32_t index) const {
    // Multiplied as `std::size_t`, so that a large index does not wrap at 32 bits where that type
    // is wider. Vertex 2 starts at 6; `at` throws beyond the list, whatever `vertexCount_` says.
    const std::size_t first = std::size_t{3} * index;
    return {coordinates_.at(first), coordinates_.at(first + 1), coordinates_.at(first + 2)};
}

KVX::IsValueSpecifiedEnum VelkorAnnotationMesh::PolygonAt(std::uint32_t index,
                                                          std::unique_ptr<KVX::IPolygon>& polygon) const {
    auto triangle = KVX::PolygonFactory::Create(kCorners);
    triangle->SetVertexIndices(TriangleAt(indices_, index));
    // Assigned last: when `TriangleAt` throws, the caller's `polygon` is untouched.
    polygon = std::move(triangle);
    return KVX::kSpecified;
}
