/*
 * Builds meshes from host faces under the settings of a recipe. Both entry points go through
 * `MeshFace`, which tessellates one face and chooses the styles of its polygons; the body version
 * then merges the face meshes into one. The unit and visibility are set again on the merged mesh,
 * since it is a separate object.
 */
#include "geometry/mesh/BodyMeshing.h"

#include <vector>

#include "geometry/mesh/HostFacets.h"
#include "geometry/style/FaceStyles.h"

namespace {

std::unique_ptr<VelkorFacePolygonMesh> MeshFace(const MIxSynchronizedDualCurrency& face, std::uint32_t faceIndex,
                                                const MeshRecipe& recipe, const KVX::IdSet& meshStyles, bool useLod1) {
    auto mesh = std::make_unique<VelkorFacePolygonMesh>(recipe.id, recipe.label, meshStyles, useLod1);
    mesh->SetFaceIndex(faceIndex);
    mesh->Tessellate(face);
    mesh->SetDisplayLengthUnit(recipe.displayLengthUnit);
    mesh->SetVisible(recipe.visible);

    // Without an owner to record styles, no polygon style is added here, even when
    // `stylesCoverFaces` is set.
    if (OwnerStyles* owner = recipe.ownerStyles) {
        KVX::IdSet faceStyles;
        if (recipe.stylesCoverFaces) {
            faceStyles = recipe.styles;
        } else {
            AddFaceColorStyle(face, recipe.styles, owner->styleIds, recipe.document, faceStyles, &owner->textureIds);
        }
        if (!faceStyles.IsEmpty()) mesh->AddPolygonStyle(faceStyles);
    }
    return mesh;
}

}  // namespace

std::unique_ptr<VelkorBodyPolygonMesh> CreateBodyMesh(const MIxSynchronizedDualCurrency& body, const MeshRecipe& recipe,
                                                      bool useLod1, const OxGeMatrix3d& transform) {
    const auto faces = FacesOf(body);
    std::vector<std::unique_ptr<VelkorFacePolygonMesh>> faceMeshes;
    // Skipped faces still use up an index: if the second of three has no tessellation, the meshes
    // carry 0 and 2. This keeps the face index a position among all faces of the body.
    for (std::uint32_t index = 0; index < faces.size(); ++index) {
        if (IsTessellated(faces[index])) {
            faceMeshes.push_back(MeshFace(faces[index], index, recipe, recipe.styles, useLod1));
        }
    }

    auto mesh = std::make_unique<VelkorBodyPolygonMesh>(recipe.id, recipe.label, recipe.styles, useLod1, transform);
    mesh->MergeFaceMeshes(faceMeshes);
    mesh->SetDisplayLengthUnit(recipe.displayLengthUnit);
    mesh->SetVisible(recipe.visible);
    mesh->SetStyles(recipe.styles);
    return mesh;
}

std::unique_ptr<VelkorFacePolygonMesh> CreateFaceMesh(const MIxSynchronizedDualCurrency& face, std::uint32_t faceIndex,
                                                      const MeshRecipe& recipe) {
    // A set that is present but empty still counts and is passed on as it is; only an absent one
    // falls back to `recipe.styles`.
    return MeshFace(face, faceIndex, recipe, recipe.faceMeshStyles.value_or(recipe.styles), /*useLod1=*/false);
}
