#include "builders/MeshFeatures.h"

#include <utility>

namespace samples {

RDxMeshBody::Content Tetrahedron(float size, const GRxPoint3f& corner) {
    const auto [x, y, z] = corner;
    return {.vertices = {corner, {x + size, y, z}, {x, y + size, z}, {x, y, z + size}},
            .indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}};
}

RSeRef<RDxMeshFeature> AddMeshFeature(FWxSceneDoc& part, std::wstring name, std::vector<RDxMeshBody::Content> bodies) {
    const auto feature = part.NewNode<RDxMeshFeature>(std::move(name));
    for (RDxMeshBody::Content& content : bodies) {
        if (!content.colors.empty()) feature->SetShowsImportedColors(true);
        const auto body = part.NewNode<RDxMeshBody>(std::move(content));
        part.GetFragment().AddDependency(body, feature);
        feature->AddBody(body);
    }
    return feature;
}

}  // namespace samples
