#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/mesh/ModelMesh.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/scene/SMxDisplayListIndexedMesh.h"

/// A copy of one indexed-mesh item of a display list. Strips and fans come as their triangles, and a line segment as a
/// triangle whose first vertex is there twice. A list of triangles that indexes no normals has one normal for each
/// triangle when it holds exactly that many and not as many as it has vertices; otherwise each corner takes the
/// normal of its vertex. A polygon that names a vertex, or a normal, that the item does not hold is left out.
class VelkorIndexedMesh final : public ModelMesh {
public:
    /// Registers a style for each colour of the item. `matrix` places the list that holds the item.
    VelkorIndexedMesh(KVX::UTF8String id, KVX::UTF16String label, RSeRef<SMxDisplayListIndexedMesh> item,
                      const OxGeMatrix3d& matrix);

    /// Replaces the styles of the item's colours.
    void SetPolygonStyles(KVX::IdSetSet styles) { polygonStyles_ = std::move(styles); }

    const KVX::Matrix3d* Transform() const override { return &transform_; }

    /// Both answer zeros at or beyond their count.
    KVX::PolygonVertex VertexAt(std::uint32_t index) const override;
    KVX::Normal VertexNormalAt(std::uint32_t index) const override;
    std::uint32_t VertexCount() const override { return CountOf(coordinates_.size()); }
    std::uint32_t VertexNormalCount() const override { return CountOf(normals_.size()); }

    std::uint32_t PolygonCount() const override { return CountOf(polygons_.size()); }
    KVX::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, std::unique_ptr<KVX::IPolygon>& polygon) const override;

    /// Every polygon has the first style set, however many there are.
    KVX::IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& styleIndex) const override;
    KVX::IsValueSpecifiedEnum PolygonStyles(KVX::IdSetSet& styles) const override;

private:
    using Primitive = SMxDisplayListIndexedMesh::EStyle;

    struct Corners {
        Triangle vertices;
        Triangle normals;
        Triangle textureVertices;
    };

    void LoadDisplayList(const SMxDisplayListIndexedMesh& item);
    void KeepDrawablePrimitives();

    /// Of the item's primitives, whether or not their corners name what the item holds.
    std::uint32_t PrimitiveCount() const;
    /// Where in an index list the corners of a primitive stand, in ascending order.
    Triangle PositionsOf(std::uint32_t primitive) const;
    Corners CornersOf(std::uint32_t primitive) const;
    bool HasNormalPerTriangle() const;

    Primitive primitive_ = Primitive::kTriangles;
    bool normalPerTriangle_ = false;
    /// The primitives that are delivered as polygons, in order.
    std::vector<std::uint32_t> polygons_;
    RSeVector<GRxPoint3f> coordinates_;
    RSeVector<std::uint32_t> coordinateIndices_;
    RSeVector<GRxVector3f> normals_;
    RSeVector<std::uint32_t> normalIndices_;
    RSeVector<std::uint32_t> texCoordIndices_;
    KVX::Matrix3d transform_;
    KVX::IdSetSet polygonStyles_;
};
