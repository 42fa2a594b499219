#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "geometry/mesh/FacetMesh.h"
#include "geometry/mesh/VelkorFacePolygonMesh.h"
#include "host/geometry/OxGeMatrix3d.h"

/// The triangles of a whole body, face after face. It is empty until `MergeFaceMeshes`.
class VelkorBodyPolygonMesh final : public FacetMesh {
public:
    using FaceMeshes = std::span<const std::unique_ptr<VelkorFacePolygonMesh>>;

    /// `styles` are the body's, and those of the polygons of every face that has none of its own.
    VelkorBodyPolygonMesh(KVX::UTF8String id, KVX::UTF16String label, KVX::IdSet styles, bool useLod1,
                          const OxGeMatrix3d& transform);

    /// Copies the faces' triangles, once. Where the host offers its mesh utility, the faces come to share the vertices
    /// along their edges, so that a solid's mesh is closed; normals and texture vertices stay those of each face.
    void MergeFaceMeshes(FaceMeshes faceMeshes);

    /// Polygons that have been merged keep their styles.
    void SetStyles(const KVX::IdSet& styles) { styles_ = styles; }

    KVX::IdSet Styles() const override { return styles_; }
    const KVX::Matrix3d* Transform() const override { return transform_ ? &*transform_ : nullptr; }

    KVX::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, std::unique_ptr<KVX::IPolygon>& polygon) const override;
    KVX::IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& styleIndex) const override;
    KVX::IsValueSpecifiedEnum PolygonStyles(KVX::IdSetSet& styles) const override;

private:
    /// The consecutive polygons that came from one face.
    struct FaceRun {
        std::uint32_t faceIndex;
        std::uint32_t polygonCount;
    };

    void TagPolygons(FaceTags& tags) const override;
    void AddFaceRun(const VelkorFacePolygonMesh& face);

    KVX::IdSet styles_;
    std::optional<KVX::Matrix3d> transform_;
    /// The vertex indices as they were before welding. They serve for the normals and for the texture vertices.
    RSeVector<std::uint32_t> attributeIndices_;
    std::vector<FaceRun> faceRuns_;
    /// The distinct style sets in order of first use, and for each polygon the position of its own.
    KVX::IdSetSet polygonStyles_;
    std::vector<std::uint32_t> polygonStyleIndices_;
};
