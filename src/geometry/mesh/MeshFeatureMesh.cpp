#include "geometry/mesh/MeshFeatureMesh.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "geometry/mesh/MeshUtilInterface.h"
#include "geometry/mesh/TriangleIndices.h"
#include "geometry/style/MeshFeatureStyle.h"
#include "geometry/style/NamedStyle.h"
#include "geometry/style/StyleCreation.h"
#include "host/document/RDxFragment.h"
#include "host/document/RDxMeshFeature.h"
#include "producer/core/RSeRefCast.h"

namespace {

RSeRef<RDxMeshFeature> FeatureOf(RSeRef<RDxMeshBody> body) {
    const RDxFragment* fragment = body->GetFragment();
    if (fragment == nullptr) return {};
    return RSeRefCast<RDxMeshFeature>(fragment->GetImmediateTypePredecessor(body, RSeMetaType::Of<RDxMeshFeature>()));
}

/// The feature's name, numbered from 1 when it has several bodies; empty for a body that it does not list.
std::wstring LabelOf(RSeRef<RDxMeshBody> body, RSeRef<RDxMeshFeature> feature) {
    if (!feature) return {};
    const auto& bodies = feature->GetBodies();
    if (bodies.size() == 1) return feature->GetName();

    const auto found = std::ranges::find(bodies, body);
    if (found == bodies.end()) return {};
    return feature->GetName() + L"_" + std::to_wstring(found - bodies.begin() + 1);
}

/// Answers the places that the delivered triangles have in the host's list: a triangle that names no vertex is left
/// out.
std::vector<std::uint32_t> SetGeometry(VelkorMeshPolygonMesh& mesh, const IFxMeshUtil& meshUtil,
                                       RSeRef<RDxMeshBody> body) {
    RSeVector<GRxPoint3f> vertices;
    RSeVector<std::uint32_t> indices;
    meshUtil.GetGeometry(body, vertices, indices);
    std::vector<std::uint32_t> kept;
    KeepTrianglesWithin(indices, vertices.size(), &kept);
    mesh.SetVertices(std::move(vertices));
    mesh.SetPolygons(std::move(indices));
    return kept;
}

/// The host's colours are one per triangle of its list; a triangle beyond them has no colour of its own. The host's
/// mesh wants a place in the style sets for every polygon once it has any, so such a triangle names an empty set.
void SetPolygonColors(VelkorMeshPolygonMesh& mesh, const RSeVector<GRxColor>& colors,
                      const std::vector<std::uint32_t>& triangles, OwnerStyles& ownerStyles) {
    KVX::IdSetSet styleSets;
    RSeVector<std::uint32_t> styleIndices;
    styleIndices.reserve(triangles.size());
    for (const std::uint32_t triangle : triangles) {
        if (triangle >= colors.size()) {
            styleIndices.push_back(static_cast<std::uint32_t>(styleSets.QueryOrAdd(KVX::IdSet())));
            continue;
        }
        KVX::UTF8String id;
        CreateColorStyle(colors[triangle], id);
        styleIndices.push_back(static_cast<std::uint32_t>(styleSets.QueryOrAdd({id})));
        ownerStyles.styleIds.AddWithUniquenessCheck(std::move(id));
    }
    mesh.SetPolygonStyleSet(std::move(styleSets));
    mesh.SetPolygonStyleIds(std::move(styleIndices));
}

}  // namespace

std::unique_ptr<VelkorMeshPolygonMesh> CreateMeshFeatureMesh(RSeRef<RDxMeshBody> body, KVX::UTF8String id,
                                                             const OxGeMatrix3d& transform, FWxSceneDoc* document,
                                                             OwnerStyles* ownerStyles) {
    const RSeRef<RDxMeshFeature> feature = FeatureOf(body);
    auto mesh =
        std::make_unique<VelkorMeshPolygonMesh>(std::move(id), KVX::UTF16String(LabelOf(body, feature)), transform);
    mesh->SetVisible(body->IsVisible());

    const IFxMeshUtil* meshUtil = GetMeshUtilInterface();
    if (meshUtil == nullptr) return mesh;
    const std::vector<std::uint32_t> triangles = SetGeometry(*mesh, *meshUtil, body);
    if (ownerStyles == nullptr) return mesh;

    if (std::wstring name; GetMeshFeatureStyleName(feature, name)) {
        FWxRenderingStyle* style =
            document != nullptr ? FindOrAddNamedStyle(*document, name, meshUtil->GetMaterial(body), name) : nullptr;
        if (style != nullptr) mesh->SetPolygonStyleSet({ownerStyles->Add(style)});
    } else if (RSeVector<GRxColor> colors; meshUtil->GetPolygonColors(body, colors)) {
        SetPolygonColors(*mesh, colors, triangles, *ownerStyles);
    }
    return mesh;
}
