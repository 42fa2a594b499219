/*
 * Serves the filled lists through index-checked getters and builds the face tags on request.
 */
#include "geometry/mesh/FacetMesh.h"

#include <stdexcept>

#include "kvx/extension_data/VelkorPolygonMeshFaceTagExtensionData.h"
#include "producer/core/ExtensionDataTypeIds.h"

KVX::IsValueSpecifiedEnum FacetMesh::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                           KVX::ExtensionDataContent& content) {
    if (typeId != kPolygonMeshFaceTagExtensionDataTypeId) return KVX::kNotSpecified;
    // The tags are gathered afresh for each request, through the subclass, and are not kept.
    FaceTags tags;
    TagPolygons(tags);
    content = tags.AsExtensionDataContent();
    return KVX::kSpecified;
}

KVX::PolygonVertex FacetMesh::VertexAt(std::uint32_t index) const {
    return Widen<KVX::PolygonVertex>(lists_.vertices.at(index));
}

KVX::Normal FacetMesh::VertexNormalAt(std::uint32_t index) const {
    return Widen<KVX::Normal>(lists_.normals.at(index));
}

const KVX::ITextureVertexSet* FacetMesh::VertexTextureSetAt(std::uint32_t index) const {
    // There is at most one set, so 0 is the only index accepted, and only once the lists hold a
    // set. The pointer returned below leads into `lists_` and must not outlive it.
    if (!lists_.textureSet || index != 0) throw std::out_of_range("The mesh has no such texture vertex set.");
    return &*lists_.textureSet;
}
