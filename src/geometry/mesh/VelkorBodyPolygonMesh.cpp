/*
 * Joins the meshes of a body's faces into one mesh. Merging concatenates the faces' lists, sets a
 * copy of the indices aside, and then lets the host weld the positions. From there on a triangle
 * has two sets of corners, one for its vertices and one for its normals and texture vertices. The
 * order of the faces ties polygons to their styles and face tags, since both are recorded as
 * consecutive runs.
 */
#include "geometry/mesh/VelkorBodyPolygonMesh.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "geometry/mesh/MeshUtilInterface.h"
#include "kvx/extension_data/VelkorPolygonMeshFaceTagExtensionData.h"
#include "producer/core/Transforms.h"

namespace {

using FaceMeshes = VelkorBodyPolygonMesh::FaceMeshes;

/// Vertices that agree to a micron are one.
constexpr int kWeldDecimals = 4;

std::uint32_t TextureVertexCount(const FacetMesh::Lists& lists) {
    return lists.textureSet ? lists.textureSet->VertexCount() : 0;
}

/// One texture vertex per vertex, so that they share the normals' indices; a face without any gets (0, 0). The set
/// stays empty when no face has any.
KVX::TextureVertexSet2D MergedTextureVertices(FaceMeshes faces, std::size_t vertexCount) {
    KVX::TextureVertexSet2D merged;
    if (std::ranges::all_of(faces, [](const auto& face) { return TextureVertexCount(face->GetLists()) == 0; })) {
        return merged;
    }
    merged.Reserve(vertexCount);
    for (const auto& face : faces) {
        const FacetMesh::Lists& lists = face->GetLists();
        const std::uint32_t givenCount = TextureVertexCount(lists);
        for (std::uint32_t i = 0; i < lists.vertices.size(); ++i) {
            KVX::MeshTextureVertex2D vertex;
            // Past the face's own texture vertices the default one is added, so that the faces
            // after it keep their places.
            if (i < givenCount) lists.textureSet->VertexAt(i, vertex);
            // Duplicates must stay: a texture vertex is found by its mesh vertex's index, and
            // dropping one would shift all that follow.
            merged.AddVertex(vertex, /*skipDuplicate=*/false);
        }
    }
    return merged;
}

FacetMesh::Lists MergedLists(FaceMeshes faces) {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const auto& face : faces) {
        vertexCount += face->GetLists().vertices.size();
        indexCount += face->GetLists().vertexIndices.size();
    }

    FacetMesh::Lists merged{.textureSet = MergedTextureVertices(faces, vertexCount)};
    merged.vertices.reserve(vertexCount);
    merged.normals.reserve(vertexCount);
    merged.vertexIndices.reserve(indexCount);
    for (const auto& face : faces) {
        const FacetMesh::Lists& lists = face->GetLists();
        // Taken before this face's vertices are appended. After a first face of 4 vertices, the
        // next face's index 0 becomes 4.
        const auto base = static_cast<std::uint32_t>(merged.vertices.size());
        merged.vertices.insert(merged.vertices.end(), lists.vertices.begin(), lists.vertices.end());
        // Normals are found by the same shifted indices as vertices, which holds only while each
        // face has one normal per vertex.
        merged.normals.insert(merged.normals.end(), lists.normals.begin(), lists.normals.end());
        auto& indices = merged.vertexIndices;
        const auto added = indices.insert(indices.end(), lists.vertexIndices.begin(), lists.vertexIndices.end());
        // Only the indices just added are shifted; those of earlier faces already have their base.
        for (std::uint32_t& index : std::span(added, indices.end())) index += base;
    }
    return merged;
}

}  // namespace

VelkorBodyPolygonMesh::VelkorBodyPolygonMesh(KVX::UTF8String id, KVX::UTF16String label, KVX::IdSet styles,
                                             bool useLod1, const OxGeMatrix3d& transform)
    : FacetMesh(std::move(id), std::move(label), useLod1), styles_(std::move(styles)) {
    // An identity matrix is not stored, and `Transform` then answers null.
    if (transform != OxGeMatrix3d::kIdentity) transform_ = BRKTransfToMatrix3d(transform);
}

void VelkorBodyPolygonMesh::MergeFaceMeshes(FaceMeshes faceMeshes) {
    if (faceMeshes.empty()) return;

    Lists lists = MergedLists(faceMeshes);
    // This must be a copy made before welding, which works on `lists.vertexIndices` itself. Where
    // two faces meet, their corners may come to share one vertex, yet each needs its own normal
    // and texture vertex.
    attributeIndices_ = lists.vertexIndices;
    if (const IFxMeshUtil* meshUtil = GetMeshUtilInterface()) {
        meshUtil->WeldVertices(lists.vertices, lists.vertexIndices, kWeldDecimals);
    }
    SetLists(std::move(lists));

    faceRuns_.reserve(faceMeshes.size());
    polygonStyleIndices_.reserve(PolygonCount());
    // Runs are added in the order in which `MergedLists` appended the faces; another order would
    // give polygons the styles and tags of other faces.
    for (const auto& face : faceMeshes) AddFaceRun(*face);
}

void VelkorBodyPolygonMesh::AddFaceRun(const VelkorFacePolygonMesh& face) {
    faceRuns_.push_back({.faceIndex = face.FaceIndex(), .polygonCount = face.PolygonCount()});

    const KVX::IdSet* ownStyles = face.OwnStyles();
    // Faces with equal sets share one entry. If the body has B and three faces have A, none and A,
    // the sets are A, B and the faces' indices 0, 1, 0.
    const std::uint32_t styleIndex = CountOf(polygonStyles_.QueryOrAdd(ownStyles != nullptr ? *ownStyles : styles_));
    polygonStyleIndices_.insert(polygonStyleIndices_.end(), face.PolygonCount(), styleIndex);
}

KVX::IsValueSpecifiedEnum VelkorBodyPolygonMesh::PolygonAt(std::uint32_t index,
                                                           std::unique_ptr<KVX::IPolygon>& polygon) const {
    const Triangle attributes = TriangleAt(attributeIndices_, index);
    // The vertices come from the welded indices, and the normals and texture vertices from the
    // unwelded ones. Both lists keep the same triangle order, so one `index` serves for both.
    polygon = MakePolygon(TriangleAt(GetLists().vertexIndices, index), attributes, attributes);
    return KVX::kSpecified;
}

KVX::IsValueSpecifiedEnum VelkorBodyPolygonMesh::PolygonStyleAt(std::uint32_t polygon,
                                                                std::uint32_t& styleIndex) const {
    // Before a merge there is nothing to look up, so any index is answered as not specified;
    // afterwards `at` throws beyond the last polygon.
    if (polygonStyleIndices_.empty()) return KVX::kNotSpecified;
    return KVX::Specify(styleIndex, polygonStyleIndices_.at(polygon));
}

KVX::IsValueSpecifiedEnum VelkorBodyPolygonMesh::PolygonStyles(KVX::IdSetSet& styles) const {
    return polygonStyles_.IsEmpty() ? KVX::kNotSpecified : KVX::Specify(styles, polygonStyles_);
}

void VelkorBodyPolygonMesh::TagPolygons(FaceTags& tags) const {
    // The polygon number runs on across the faces: runs of 2 and 3 polygons get 0 to 1 and 2 to 4.
    std::uint32_t polygon = 0;
    for (const FaceRun& run : faceRuns_) {
        for (std::uint32_t i = 0; i < run.polygonCount; ++i) tags.AddFaceIndexPolygonIndex(run.faceIndex, polygon++);
    }
}
