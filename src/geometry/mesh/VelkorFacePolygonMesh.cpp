/*
 * Holds the triangles of one face, each corner using a single index for its vertex, normal and
 * texture vertex. The host's facets are read once and moved into the lists of the base class.
 * Styles come from two sources: those added for the polygons take precedence, and those given at
 * construction serve only when there are none.
 */
#include "geometry/mesh/VelkorFacePolygonMesh.h"

#include <utility>

#include "geometry/mesh/HostFacets.h"
#include "kvx/extension_data/VelkorPolygonMeshFaceTagExtensionData.h"

VelkorFacePolygonMesh::VelkorFacePolygonMesh(KVX::UTF8String id, KVX::UTF16String label, KVX::IdSet styles,
                                             bool useLod1)
    : FacetMesh(std::move(id), std::move(label), useLod1), fallbackStyles_(std::move(styles)) {}

void VelkorFacePolygonMesh::Tessellate(const MIxSynchronizedDualCurrency& face) {
    std::optional<HostFacets> facets = ReadFacets(face, UsesLod1());
    if (!facets) return;

    KVX::TextureVertexSet2D textureSet;
    textureSet.Reserve(facets->texCoords.size());
    // Duplicates are kept, so that each texture vertex stays at the index that its corner uses.
    for (const auto [u, v] : facets->texCoords) textureSet.AddVertex({u, v}, /*skipDuplicate=*/false);

    SetLists({.vertices = std::move(facets->vertices),
              .normals = std::move(facets->normals),
              .textureSet = std::move(textureSet),
              .vertexIndices = std::move(facets->indices)});
}

const KVX::IdSet* VelkorFacePolygonMesh::OwnStyles() const {
    // An empty first set counts as none. The pointer leads into `polygonStyles_`, so do not hold
    // it while styles are being added.
    return polygonStyles_.IsEmpty() || polygonStyles_.At(0).IsEmpty() ? nullptr : &polygonStyles_.At(0);
}

KVX::IdSet VelkorFacePolygonMesh::Styles() const {
    const KVX::IdSet* styles = OwnStyles();
    return styles != nullptr ? *styles : KVX::IdSet();
}

KVX::IsValueSpecifiedEnum VelkorFacePolygonMesh::PolygonAt(std::uint32_t index,
                                                           std::unique_ptr<KVX::IPolygon>& polygon) const {
    const Triangle corners = TriangleAt(GetLists().vertexIndices, index);
    polygon = MakePolygon(corners, corners, corners);
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFacePolygonMesh::VertexStyles(KVX::IdSetSet& styles) const {
    return OwnStyles() != nullptr ? KVX::Specify(styles, polygonStyles_) : KVX::kNotSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFacePolygonMesh::PolygonStyleAt(std::uint32_t polygon,
                                                                std::uint32_t& styleIndex) const {
    // Checked first, so an index out of range throws even when the face has no styles of its own.
    RequirePolygon(polygon);
    // Every polygon uses set 0; sets added later are listed by `PolygonStyles` but not referred to
    // here.
    return OwnStyles() != nullptr ? KVX::Specify(styleIndex, 0U) : KVX::kNotSpecified;
}

KVX::IsValueSpecifiedEnum VelkorFacePolygonMesh::PolygonStyles(KVX::IdSetSet& styles) const {
    if (OwnStyles() != nullptr) return KVX::Specify(styles, polygonStyles_);
    if (fallbackStyles_.IsEmpty() || fallbackStyles_.At(0).IsEmpty()) return KVX::kNotSpecified;
    // The fallback is answered only here. `OwnStyles` stays null for it, so a body that merges
    // this face gives its polygons the body's styles.
    return KVX::Specify(styles, KVX::IdSetSet{fallbackStyles_});
}

void VelkorFacePolygonMesh::TagPolygons(FaceTags& tags) const {
    for (std::uint32_t polygon = 0; polygon < PolygonCount(); ++polygon) {
        // Until `SetFaceIndex` is called, the tag carries the largest 32-bit value.
        tags.AddFaceIndexPolygonIndex(faceIndex_, polygon);
    }
}
