/*
 * Declares a mesh that its maker fills through setters and KVX then reads through IPolygonMesh.
 * Id, label and transform are fixed at construction. Each setter replaces a whole array and does
 * not compare it with the others, so the caller has to keep vertex indices below the vertex count
 * and style positions within the style sets.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "host/geometry/GRxPoint3f.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/store/RSeAllocator.h"
#include "kvx/api/IPolygonMesh.h"

/// The host's own framework mesh, for the bodies of mesh features: triangles in centimetres, without normals.
class VelkorMeshPolygonMesh final : public KVX::IPolygonMesh {
public:
    VelkorMeshPolygonMesh(KVX::UTF8String id, KVX::UTF16String label, const OxGeMatrix3d& transform);

    KVX::UTF8String Id() const override { return id_; }
    KVX::UTF16String Label() const override { return label_; }

    double AngularTolerance() const override { return kUnknownTolerance; }
    double LinearTolerance() const override { return kUnknownTolerance; }
    double ParamTolerance() const override { return kUnknownTolerance; }
    bool IsVisible() const override { return visible_; }
    // A transform equal to a default-constructed matrix is reported as null. Otherwise the pointer
    // refers to a member and is valid no longer than the mesh.
    const KVX::Matrix3d* Transform() const override { return transform_ != KVX::Matrix3d() ? &transform_ : nullptr; }
    KVX::IsValueSpecifiedEnum LengthUnit(KVX::UnitTypeEnum& unit) const override;

    std::uint32_t VertexCount() const override { return static_cast<std::uint32_t>(vertices_.size()); }
    KVX::PolygonVertex VertexAt(std::uint32_t index) const override;
    KVX::Normal VertexNormalAt(std::uint32_t index) const override;

    // The division drops an incomplete last triangle: 7 indices make 2 polygons.
    std::uint32_t PolygonCount() const override { return static_cast<std::uint32_t>(indices_.size() / kCorners); }
    KVX::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, std::unique_ptr<KVX::IPolygon>& polygon) const override;
    KVX::IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& styleIndex) const override;
    KVX::IsValueSpecifiedEnum PolygonStyles(KVX::IdSetSet& styles) const override;

    void SetVisible(bool visible) { visible_ = visible; }
    // Taken by value and moved, so a caller that moves its vector in avoids a copy of the
    // elements.
    void SetVertices(RSeVector<GRxPoint3f> vertices) { vertices_ = std::move(vertices); }
    /// Three vertex indices per triangle.
    void SetPolygons(RSeVector<std::uint32_t> indices) { indices_ = std::move(indices); }
    // While the sets are empty, the style queries report kNotSpecified, whatever style positions
    // were given.
    void SetPolygonStyleSet(KVX::IdSetSet styles) { styleSets_ = std::move(styles); }
    /// One position in the style sets per polygon. Without them every polygon has the first set.
    void SetPolygonStyleIds(RSeVector<std::uint32_t> styleIndices) { styleIndices_ = std::move(styleIndices); }

private:
    // A real tolerance is not negative, so this value cannot be mistaken for one.
    static constexpr double kUnknownTolerance = -1;
    static constexpr std::size_t kCorners = 3;

    // Throws `std::out_of_range` at or beyond PolygonCount.
    void RequirePolygon(std::uint32_t index) const;

    KVX::UTF8String id_;
    KVX::UTF16String label_;
    KVX::Matrix3d transform_;
    bool visible_ = true;
    RSeVector<GRxPoint3f> vertices_;
    // Polygon p owns the entries 3p to 3p + 2, each a position in `vertices_`.
    RSeVector<std::uint32_t> indices_;
    KVX::IdSetSet styleSets_;
    // Either empty or one entry per polygon.
    RSeVector<std::uint32_t> styleIndices_;
};
