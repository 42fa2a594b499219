#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/mesh/TriangleMesh.h"

/// The text of an annotation as plain triangles, without normals, textures or styles.
class VelkorAnnotationMesh final : public TriangleMesh {
public:
    /// `coordinates` has x, y and z of each vertex in turn, `indices` three vertices for each triangle. The counts must
    /// agree with them.
    VelkorAnnotationMesh(KVX::UTF8String id, KVX::UTF16String label, std::uint32_t vertexCount,
                         std::uint32_t triangleCount, std::vector<double> coordinates,
                         std::vector<std::uint32_t> indices);

    std::uint32_t VertexCount() const override { return vertexCount_; }
    KVX::PolygonVertex VertexAt(std::uint32_t index) const override;

    /// The zero vector, for every index.
    KVX::Normal VertexNormalAt(std::uint32_t /*index*/) const override { return {}; }

    std::uint32_t PolygonCount() const override { return triangleCount_; }
    KVX::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, std::unique_ptr<KVX::IPolygon>& polygon) const override;

private:
    std::uint32_t vertexCount_;
    std::uint32_t triangleCount_;
    std::vector<double> coordinates_;
    std::vector<std::uint32_t> indices_;
};
