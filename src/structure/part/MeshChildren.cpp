// The children of a part that are meshes: of bodies, of faces, of surfaces, of mesh features and of client graphics.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "geometry/mesh/BodyMeshing.h"
#include "geometry/mesh/ClientGraphics.h"
#include "geometry/mesh/HostFacets.h"
#include "geometry/mesh/MeshFeatureMesh.h"
#include "host/document/PMxPartDoc.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/Lookup.h"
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
    meshBodies_.clear();
    meshFaces_.clear();
    if (!SourceGeometryIsNot1()) return;

    for (std::size_t index = 0; index < bodies_.size(); ++index) {
        const PMxBodyNode* bodyNode = bodies_[index].bodyNode;
        if (bodyNode != nullptr && GivesFacets(bodyNode->Currency())) meshBodies_.push_back(index);
    }
}

std::vector<VelkorPart::MeshFace> VelkorPart::MeshFacesOf(const TUxBodyExportInfo& record) {
    if (record.bodyNode == nullptr) return {};

    auto faces = FacesOf(record.bodyNode->Currency());
    std::vector<MeshFace> meshFaces;
    meshFaces.reserve(faces.size());
    for (std::uint32_t index = 0; index < faces.size(); ++index) {
        if (GivesFacets(faces[index])) meshFaces.push_back({&record, std::move(faces[index]), index});
    }
    return meshFaces;
}

std::int32_t VelkorPart::CountBodyFaces(const TUxBodyExportInfo& record) {
    return static_cast<std::int32_t>(MeshFacesOf(record).size());
}

std::uint32_t VelkorPart::CountFaceMeshes(const std::vector<std::size_t>& meshBodies,
                                          const std::vector<TUxBodyExportInfo>& bodies) {
    std::uint32_t count = 0;
    for (const std::size_t index : meshBodies) {
        count += static_cast<std::uint32_t>(CountBodyFaces(CheckedAt(bodies, index)));
    }
    return count;
}

void VelkorPart::LoadOtherMeshes() {
    if (SourceGeometryIs2Or4()) CollectMeshSurfaces();
    meshFeatureBodies_ = PartDocument()->GetPart()->GetMeshBodies();
    if (CurrentOptions().ExportClientGraphics()) CollectClientGraphics();
}

void VelkorPart::CollectMeshSurfaces() {
    for (const SurfaceGroup& group : surfaceGroups_) {
        if (group.front().groupFlag) {
            meshSurfaces_.push_back({.record = &group.front(), .onePatch = false});
            continue;
        }
        // The patches of a feature share one node, and meshing that for each would deliver the surface many times over.
        const bool arePatches = group.size() > 1 && group.front().bodyNode == group.back().bodyNode;
        for (const TUxBodyExportInfo& record : group) {
            // A wire or a bare sheet among the patches has nothing to show.
            if (arePatches && !GivesFacets(MIxSynchronizedDualCurrency(record.body.GetBody()))) continue;
            meshSurfaces_.push_back({&record, arePatches});
        }
    }
}

void VelkorPart::CollectClientGraphics() {
    // A mesh's node numbers, run together, can spell a body's number. The meshes claim their ids now, before any B-rep
    // is made, so the B-reps' ids are claimed first: a B-rep keeps its id and the mesh gives way, whichever is asked
    // for first. Where no B-rep is delivered, the paths by which an assembly hides or colours a body still end in
    // that id, and must not name the mesh.
    ClaimBrepIds();
    std::ranges::move(CreatePartClientGraphics(*document_, Id(), displayLengthUnit_, styles_->textureIds),
                      std::back_inserter(clientGraphics_));
}

VelkorPart::NewChild VelkorPart::CreateBodyMeshChild(ChildIndex index) {
    const TUxBodyExportInfo& record = CheckedAt(bodies_, meshBodies_.at(index.local));
    const MIxSynchronizedDualCurrency body = record.bodyNode->Currency();
    return IsTessellated(body) ? MeshBody(record, body, index) : nullptr;
}

VelkorPart::NewChild VelkorPart::CreateFaceMeshChild(ChildIndex index) {
    if (meshFaces_.empty()) {
        for (const std::size_t body : meshBodies_) {
            std::ranges::move(MeshFacesOf(CheckedAt(bodies_, body)), std::back_inserter(meshFaces_));
        }
    }
    const MeshFace& source = meshFaces_.at(index.local);
    return CreateFaceMesh(source.face, source.faceIndex, MeshRecipeOf(*source.record, index));
}

VelkorPart::NewChild VelkorPart::CreateSurfaceMeshChild(ChildIndex index) {
    const auto [record, onePatch] = meshSurfaces_.at(index.local);
    const PMxBodyNode* bodyNode =
        record->groupFlag ? RSeRefCast<PMxBodyNode>(record->sceneNode).GetTarget() : record->bodyNode;
    if (bodyNode == nullptr || !IsTessellated(bodyNode->Currency())) return nullptr;

    return MeshBody(*record, onePatch ? MIxSynchronizedDualCurrency(record->body.GetBody()) : bodyNode->Currency(),
                    index);
}

VelkorPart::NewChild VelkorPart::CreateMeshFeatureChild(ChildIndex index) {
    return CreateMeshFeatureMesh(meshFeatureBodies_.at(index.local), meshIdPrefix_ + std::to_string(index.local),
                                 OxGeMatrix3d::kIdentity, document_, styles_.get());
}

VelkorPart::NewChild VelkorPart::TakeClientGraphicsChild(ChildIndex index) {
    return std::move(clientGraphics_.at(index.local));
}

VelkorPart::NewChild VelkorPart::MeshBody(const TUxBodyExportInfo& record, const MIxSynchronizedDualCurrency& body,
                                          ChildIndex index) {
    return CreateBodyMesh(body, MeshRecipeOf(record, index), CurrentOptions().GetUseLOD1Mesh());
}

MeshRecipe VelkorPart::MeshRecipeOf(const TUxBodyExportInfo& record, ChildIndex index) {
    // Consumers store these ids, in which the child index stands twice.
    const KVX::UTF8String number = std::to_string(index.overall);
    const KVX::UTF8String text = KVX::UTF8String(record.name) + "_" + number;
    return {.id = meshIdPrefix_.IsEmpty() ? text : meshIdPrefix_ + text + number,
            .label = KVX::UTF16String(record.name),
            .styles = StylesOf(record, /*mayTakePartColor=*/true),
            .displayLengthUnit = displayLengthUnit_,
            .visible = record.visible,
            .document = document_,
            .ownerStyles = styles_.get()};
}
