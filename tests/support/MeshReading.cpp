/*
 * Copies what a mesh says of each polygon into vectors whose position is the polygon index.
 */
#include "support/MeshReading.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "kvx/extension_data/Json.h"
#include "producer/core/ExtensionDataTypeIds.h"

std::vector<IndexList> IndicesOf(const KVX::IPolygonMesh& mesh, KVX::IPolygon::Indices (KVX::IPolygon::*list)() const) {
    std::vector<IndexList> lists;
    std::unique_ptr<KVX::IPolygon> polygon;
    for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
        mesh.PolygonAt(i, polygon);
        // The indices are copied into `lists` before the next round refills `polygon`.
        const KVX::IPolygon::Indices indices = (*polygon.*list)();
        lists.emplace_back(indices.begin(), indices.end());
    }
    return lists;
}

std::vector<KVX::IdSet> PolygonStylesOf(const KVX::IPolygonMesh& mesh) {
    KVX::IdSetSet sets;
    mesh.PolygonStyles(sets);
    std::vector<KVX::IdSet> styles(mesh.PolygonCount());
    for (std::uint32_t i = 0; i < styles.size(); ++i) {
        // `set` is a position in `sets`. A polygon without a specified style keeps its default,
        // empty set.
        if (std::uint32_t set = 0; KVX::IsSpecified(mesh.PolygonStyleAt(i, set))) styles[i] = sets.At(set);
    }
    return styles;
}

IndexList FaceTagsOf(KVX::IPolygonMesh& mesh) {
    KVX::ExtensionDataContent content;
    mesh.ExtensionDataByTypeId(kPolygonMeshFaceTagExtensionDataTypeId, content);
    IndexList faces;
    for (const KVX::Json& tag : KVX::Json::Parse(content.Data())["tags"].Items()) {
        // A tag holds the face first and the polygon second: [[7,0],[7,1]] gives {7, 7}, while a
        // list starting with [7,1] throws. The comparison is by value despite the differing
        // signedness.
        if (std::cmp_not_equal(tag[1].AsInt(), faces.size())) throw std::runtime_error("A tag is out of order.");
        faces.push_back(static_cast<std::uint32_t>(tag[0].AsInt()));
    }
    return faces;
}
