#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "geometry/mesh/ModelMesh.h"
#include "host/geometry/GRxPoint3f.h"
#include "host/geometry/GRxVector3f.h"
#include "host/store/RSeAllocator.h"

namespace VelkorFileProducerExtensionData {
class VelkorPolygonMeshFaceTagExtensionData;
}

/// What the meshes of faces and of bodies share: the lists that the host's facets fill, and face tags.
class FacetMesh : public ModelMesh {
public:
    /// `useLod1` chooses the host's coarser tessellation, where it keeps one.
    FacetMesh(KVX::UTF8String id, KVX::UTF16String label, bool useLod1)
        : ModelMesh(std::move(id), std::move(label)), useLod1_(useLod1) {}

    /// Answers the face tags and nothing else.
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) final;

    std::uint32_t VertexCount() const final { return CountOf(lists_.vertices.size()); }
    KVX::PolygonVertex VertexAt(std::uint32_t index) const final;
    std::uint32_t VertexNormalCount() const final { return CountOf(lists_.normals.size()); }
    KVX::Normal VertexNormalAt(std::uint32_t index) const final;
    std::uint32_t VertexTextureSetCount() const final { return lists_.textureSet ? 1 : 0; }
    const KVX::ITextureVertexSet* VertexTextureSetAt(std::uint32_t index) const final;
    std::uint32_t PolygonCount() const final { return TriangleCount(); }
    std::uint32_t TriangleCount() const { return CountOf(lists_.vertexIndices.size() / kCorners); }

    /// Shown until it is told otherwise.
    bool IsVisible() const final { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    struct Lists {
        RSeVector<GRxPoint3f> vertices;
        RSeVector<GRxVector3f> normals;
        /// Absent until the mesh is filled, and empty when the host has no texture coordinates.
        std::optional<KVX::TextureVertexSet2D> textureSet;
        /// Three per triangle.
        RSeVector<std::uint32_t> vertexIndices;
    };

    const Lists& GetLists() const { return lists_; }

protected:
    using FaceTags = VelkorFileProducerExtensionData::VelkorPolygonMeshFaceTagExtensionData;

    bool UsesLod1() const { return useLod1_; }
    void SetLists(Lists lists) { lists_ = std::move(lists); }

private:
    /// Adds one tag for each polygon, in order.
    virtual void TagPolygons(FaceTags& tags) const = 0;

    Lists lists_;
    bool useLod1_;
    bool visible_ = true;
};
