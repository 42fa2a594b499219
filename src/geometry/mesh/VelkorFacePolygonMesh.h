#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "geometry/mesh/FacetMesh.h"
#include "host/kernel/MIxSynchronizedDualCurrency.h"

/// The triangles of one face. It is empty until `Tessellate`.
class VelkorFacePolygonMesh final : public FacetMesh {
public:
    /// `styles` are those of the polygons unless `AddPolygonStyle` gives them others.
    VelkorFacePolygonMesh(KVX::UTF8String id, KVX::UTF16String label, KVX::IdSet styles, bool useLod1);

    /// Copies the host's facets. A face without a tessellation leaves the mesh empty.
    void Tessellate(const MIxSynchronizedDualCurrency& face);

    void AddPolygonStyle(const KVX::IdSet& styles) { polygonStyles_.AddWithUniquenessCheck(styles); }

    /// The styles that `AddPolygonStyle` gave every polygon; null when it gave none.
    const KVX::IdSet* OwnStyles() const;

    /// The position of the face among all faces of its body.
    std::uint32_t FaceIndex() const { return faceIndex_; }
    void SetFaceIndex(std::uint32_t index) { faceIndex_ = index; }

    KVX::IdSet Styles() const override;
    KVX::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, std::unique_ptr<KVX::IPolygon>& polygon) const override;
    KVX::IsValueSpecifiedEnum VertexStyles(KVX::IdSetSet& styles) const override;
    KVX::IsValueSpecifiedEnum PolygonStyleAt(std::uint32_t polygon, std::uint32_t& styleIndex) const override;
    KVX::IsValueSpecifiedEnum PolygonStyles(KVX::IdSetSet& styles) const override;

private:
    void TagPolygons(FaceTags& tags) const override;

    std::uint32_t faceIndex_ = std::numeric_limits<std::uint32_t>::max();
    KVX::IdSetSet polygonStyles_;
    KVX::IdSet fallbackStyles_;
};
