// The children of a part that are meshes: of bodies, of faces, of surfaces, of mesh features and of client graphics.

#include <cstdint>
#include <string>
#include <utility>

#include "geometry/mesh/BodyMeshing.h"
#include "geometry/mesh/ClientGraphics.h"
#include "geometry/mesh/HostFacets.h"
#include "geometry/mesh/MeshFeatureMesh.h"
#include "host/document/PMxPartDoc.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/SourceGeometry.h"
#include "structure/part/VelkorPart.h"

KVX::UTF8String VelkorPart::ClaimMeshIdPrefix(const KVX::UTF16String& path) {
    // The claim includes the backslash, since the bare path of an unsaved document can be the id of its file.
    const KVX::UTF8String prefix = KVX::UTF8String(path) + "\\";
    const KVX::UTF8String claimed = ClaimUniqueId(prefix);
    if (claimed != prefix) return claimed + "\\";
    return path.IsEmpty() ? KVX::UTF8String() : prefix;
}

void VelkorPart::CollectMeshBodies() {
    bodyMeshes_.clear();
    faceMeshes_.clear();
    if (!SourceGeometryIsNot1()) return;

    for (const TUxBodyExportInfo& record : bodies_) {
        if (record.bodyNode == nullptr || !GivesFacets(record.bodyNode->Currency())) continue;
        if (SourceGeometryIs2Or4()) bodyMeshes_.push_back(&record);
        if (SourceGeometryIs3()) CollectMeshFaces(record);
    }
}

void VelkorPart::CollectMeshFaces(const TUxBodyExportInfo& record) {
    auto faces = FacesOf(record.bodyNode->Currency());
    for (std::uint32_t index = 0; index < faces.size(); ++index) {
        if (GivesFacets(faces[index])) faceMeshes_.push_back({&record, std::move(faces[index]), index});
    }
}

void VelkorPart::LoadOtherMeshes() {
    if (SourceGeometryIs2Or4()) {
        for (const SurfaceGroup& group : surfaceGroups_) {
            for (const TUxBodyExportInfo& record : group) {
                surfaceMeshes_.push_back(&record);
                // The first record of a flagged group stands for all of it.
                if (group.front().groupFlag) break;
            }
        }
    }

    meshFeatureBodies_ = PartDocument()->GetPart()->GetMeshBodies();

    if (CurrentOptions().ExportClientGraphics()) {
        for (auto& mesh : CreatePartClientGraphics(*document_, Id(), displayLengthUnit_, styles_->textureIds)) {
            clientGraphics_.push_back(std::move(mesh));
        }
    }
}

VelkorPart::NewChild VelkorPart::CreateBodyMeshChild(ChildIndex index) {
    const TUxBodyExportInfo& record = *bodyMeshes_.at(index.local);
    return MeshWholeBody(record, record.bodyNode, index);
}

VelkorPart::NewChild VelkorPart::CreateFaceMeshChild(ChildIndex index) {
    const MeshFace& source = faceMeshes_.at(index.local);
    return CreateFaceMesh(source.face, source.faceIndex, MeshRecipeOf(*source.record, index));
}

VelkorPart::NewChild VelkorPart::CreateSurfaceMeshChild(ChildIndex index) {
    const TUxBodyExportInfo& record = *surfaceMeshes_.at(index.local);
    return MeshWholeBody(
        record, record.groupFlag ? RSeRefCast<PMxBodyNode>(record.sceneNode).GetTarget() : record.bodyNode, index);
}

VelkorPart::NewChild VelkorPart::CreateMeshFeatureChild(ChildIndex index) {
    return CreateMeshFeatureMesh(meshFeatureBodies_.at(index.local), meshIdPrefix_ + std::to_string(index.local),
                                 OxGeMatrix3d::kIdentity, document_, styles_.get());
}

VelkorPart::NewChild VelkorPart::TakeClientGraphicsChild(ChildIndex index) {
    return std::move(clientGraphics_.at(index.local));
}

VelkorPart::NewChild VelkorPart::MeshWholeBody(const TUxBodyExportInfo& record, const PMxBodyNode* bodyNode,
                                               ChildIndex index) {
    if (bodyNode == nullptr || !IsTessellated(bodyNode->Currency())) return nullptr;

    auto mesh = CreateBodyMesh(bodyNode->Currency(), MeshRecipeOf(record, index), CurrentOptions().GetUseLOD1Mesh());
    mesh->SetVisible(record.visible);
    return mesh;
}

MeshRecipe VelkorPart::MeshRecipeOf(const TUxBodyExportInfo& record, ChildIndex index) {
    // Consumers store these ids, in which the child index stands twice.
    const KVX::UTF8String number = std::to_string(index.overall);
    const KVX::UTF8String text = KVX::UTF8String(record.name) + "_" + number;
    return {.id = meshIdPrefix_.IsEmpty() ? text : meshIdPrefix_ + text + number,
            .label = KVX::UTF16String(record.name),
            .styles = StylesOf(record, /*mayTakePartColor=*/true),
            .displayLengthUnit = displayLengthUnit_,
            .document = document_,
            .ownerStyles = styles_.get()};
}
