/*
 * Makes simple closed meshes as vertex and index lists, and gathers mesh bodies under one feature.
 * The triangles are wound counterclockwise seen from outside, for a positive size, so cross
 * products of their edges point outwards.
 */
#include "builders/MeshFeatures.h"

#include <utility>

namespace samples {

RDxMeshBody::Content Tetrahedron(float size, const GRxPoint3f& corner) {
    const auto [x, y, z] = corner;
    return {.vertices = {corner, {x + size, y, z}, {x, y + size, z}, {x, y, z + size}},
            .indices = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}};
}

RDxMeshBody::Content Cube(float size) {
    RDxMeshBody::Content cube{.indices = {0, 6, 2, 0, 4, 6, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                                          2, 7, 3, 2, 6, 7, 0, 3, 1, 0, 2, 3, 4, 5, 7, 4, 7, 6}};
    for (unsigned corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number select x, y and z: corner 6 is binary 110, so it
        // lies at (0, size, size). The index list relies on this numbering.
        const auto far = [&](unsigned bit) { return (corner >> bit & 1U) != 0 ? size : 0.0F; };
        cube.vertices.push_back({far(0), far(1), far(2)});
    }
    return cube;
}

RSeRef<RDxMeshFeature> AddMeshFeature(FWxSceneDoc& part, std::wstring name, std::vector<RDxMeshBody::Content> bodies) {
    const auto feature = part.NewNode<RDxMeshFeature>(std::move(name));
    for (RDxMeshBody::Content& content : bodies) {
        // The colours are read before the content is moved away. One coloured body switches them
        // on for the whole feature.
        if (!content.colors.empty()) feature->SetShowsImportedColors(true);
        const auto body = part.NewNode<RDxMeshBody>(std::move(content));
        part.GetFragment().AddDependency(body, feature);
        feature->AddBody(body);
    }
    return feature;
}

}  // namespace samples
