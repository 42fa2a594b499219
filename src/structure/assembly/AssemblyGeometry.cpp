#include "geometry/brep/BodyBrep.h"
#include "geometry/brep/PersistentIds.h"
#include "geometry/mesh/BodyMeshing.h"
#include "geometry/mesh/ClientGraphics.h"
#include "geometry/mesh/HostFacets.h"
#include "geometry/sketch/VelkorSketchExporter.h"
#include "geometry/work/WorkFeatureNodes.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/RunRegistries.h"
#include "producer/core/SourceGeometry.h"
#include "structure/assembly/BodyId.h"
#include "structure/assembly/VelkorAssembly.h"

std::unique_ptr<VelkorBrep> VelkorAssembly::CreateOwnBrep(BODY* body, std::uint32_t number,
                                                          const OxGeMatrix3d& transform, bool visible,
                                                          const KVX::IdSet& styles, bool isWeld, bool ownFaceColors) {
    auto brep = CreateBodyBrep(body, *this, ComposeBodyId(Id(), number), KVX::StringUtil::FromInt(number, "%d"),
                               transform, visible, styles, number, isWeld);
    // The same faces, meshed, show the same colours.
    if (ownFaceColors) AddOwnFaceStyles(*brep, *styles_, document_);
    SetBrepPersistentIds(brep.get());
    brep->SetExtraKeyText(geometryRevisionId_);
    return brep;
}

void VelkorAssembly::CreateBodyMeshes(const MIxSynchronizedDualCurrency& body, const KVX::UTF8String& bodyId,
                                      const KVX::UTF16String& label, const KVX::IdSet& styles, bool visible,
                                      bool ownFaceColors) {
    if (!IsTessellated(body)) return;
    MeshRecipe recipe{.id = bodyId,
                      .label = label,
                      .styles = styles,
                      .displayLengthUnit = displayLengthUnit_,
                      .visible = visible,
                      .document = document_,
                      .ownerStyles = styles_.get(),
                      .ownFaceColors = ownFaceColors};

    // A body of which no face gives facets gives no mesh, as in a part.
    if (SourceGeometryIs2Or4() && GivesFacets(body)) {
        // Beside the body's B-rep, which keeps the body id, the mesh takes one of its own.
        recipe.id = ClaimUniqueId(bodyId);
        AddChild(CreateBodyMesh(body, recipe, CurrentOptions().GetUseLOD1Mesh()));
        if (recipe.id != bodyId) RecordMeshBesideBody(bodyId, recipe.id);
    }
    if (SourceGeometryIs3()) {
        // No mesh carries the body id, but the paths that hide or colour the body end in it: nothing else may take it.
        ClaimUniqueId(bodyId);
        // The body's styles reach these meshes through their polygons only.
        recipe.faceMeshStyles = KVX::IdSet();
        const auto faces = FacesOf(body);
        // A face without facets gives no mesh; the others keep their places among all faces in their ids.
        for (std::uint32_t index = 0; index < faces.size(); ++index) {
            recipe.id = bodyId + KVX::StringUtil::FromUnsignedlong(index, "\\%lu");
            if (GivesFacets(faces[index]) && CurrentRun().Load(recipe.id) == nullptr) {
                AddChild(CreateFaceMesh(faces[index], index, recipe));
            }
        }
    }
}

void VelkorAssembly::CollectClientGraphics() {
    if (!CurrentOptions().ExportClientGraphics()) return;
    for (auto& mesh : CreateAssemblyClientGraphics(Document(), Id(), displayLengthUnit_, styles_->textureIds)) {
        AddChild(std::move(mesh));
    }
}

void VelkorAssembly::AddSketches() {
    // No annotation of an assembly points at a sketch curve.
    CollectSketches(TUxViewTypeEnum::kActiveView, /*curvePaths=*/nullptr);
    std::vector<std::unique_ptr<KVX::IObject>> sketches;
    sketchExporter_->CreateSketches(sketches, Id());
    for (auto& sketch : sketches) children_.push_back(KVX::AssemblyChildId::Create(Register(std::move(sketch))));
}

void VelkorAssembly::AddWorkFeatures() {
    const WorkFeatureNodes nodes(document_, TUxViewTypeEnum::kActiveView);
    for (std::size_t i = 0; i < nodes.Size(); ++i) {
        const RSeRef<SMxSceneNode> node = nodes.Node(i);
        if (auto feature = CreateWorkFeature(node, nodes.IsVisible(node))) AddChild(std::move(feature));
    }
}

std::unique_ptr<KVX::IWorkFeature> VelkorAssembly::CreateWorkFeature(RSeRef<SMxSceneNode> node, bool visible) const {
    return CreateWorkFeatureObject(node, Id(), visible, [](const UCxWorkplaneNode& planeNode) {
        const RSeRef<RDxPlane> plane = planeNode.GetPlane();
        return plane ? std::optional(ComputeWorkGeometryExtents(plane)) : std::nullopt;
    });
}
