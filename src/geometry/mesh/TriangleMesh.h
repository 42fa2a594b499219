#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "geometry/GeometryObject.h"
#include "kvx/api/IPolygonMesh.h"

/// What all of the producer's meshes share: every polygon is a triangle, and the tolerances are unknown.
class TriangleMesh : public GeometryObject<KVX::IPolygonMesh, kUnknownTolerances> {
public:
    using GeometryObject::GeometryObject;

    static bool ReturnTrue() { return true; }

protected:
    static constexpr std::size_t kCorners = 3;
    using Triangle = std::array<std::uint32_t, kCorners>;

    static std::uint32_t CountOf(std::size_t size) { return static_cast<std::uint32_t>(size); }

    /// One triangle of a list that has three indices for each. Throws `std::out_of_range` beyond its end.
    static Triangle TriangleAt(std::span<const std::uint32_t> indices, std::uint32_t index) {
        const std::size_t first = index * kCorners;
        if (first + kCorners > indices.size()) ThrowNoSuchPolygon();
        return {indices[first], indices[first + 1], indices[first + 2]};
    }

    /// A polygon whose corners all have the first vertex style, with its texture indices into the first set.
    static std::unique_ptr<KVX::IPolygon> MakePolygon(const Triangle& vertices, const Triangle& normals,
                                                      const Triangle& textureVertices) {
        auto polygon = KVX::PolygonFactory::Create(kCorners);
        polygon->SetVertexIndices(vertices);
        polygon->SetNormalIndices(normals);
        polygon->SetStyleIndices(Triangle{});
        polygon->SetTextureIndices(0, textureVertices);
        return polygon;
    }

    /// Throws `std::out_of_range` at or beyond the polygon count.
    void RequirePolygon(std::uint32_t index) const;

    /// The host's single-precision point or vector as the framework's.
    template <typename Wide, typename Narrow>
    static Wide Widen(const Narrow& value) {
        return {value.x, value.y, value.z};
    }

private:
    [[noreturn]] static void ThrowNoSuchPolygon();
};
