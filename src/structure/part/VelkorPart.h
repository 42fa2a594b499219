#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "export_kit/TUxBodyExportInfo.h"
#include "export_kit/TUxViewTypeEnum.h"
#include "geometry/sketch/SketchCurvePaths.h"
#include "geometry/work/WorkFeatureNodes.h"
#include "kvx/api/IPart.h"
#include "kvx/extension_data/MaterialExtensionData.h"
#include "structure/part/VelkorComponent.h"

class PMxPartDoc;
class RDxMeshBody;
class VelkorBrep;
class VelkorDesignViewSet;
class VelkorPMIContext;
struct MeshRecipe;

/// The definition of one part document, or of the weld beads of an assembly document. Loading only counts the
/// children; each is made and registered on its first request. The source file named above a group of members holds
/// them.
class VelkorPart final : public VelkorComponent<KVX::IPart> {
public:
    /// A weldment part holds nothing but the bodies of `SetBodies`. With `bodiesSupplied`, those stand in for the
    /// document's own bodies and surfaces.
    VelkorPart(FWxSceneDoc* document, const KVX::UTF16String& path, bool isRootPart, bool weldment,
               bool bodiesSupplied);
    ~VelkorPart() override;

    /// Reads what the document holds and fixes the child count. Does nothing in a structure-only run.
    void LoadChildren();

    /// Takes the records whose body has a lump, and counts the children anew. Does nothing with an empty list.
    void SetBodies(const std::vector<TUxBodyExportInfo>& records);

    /// The numbers of the bodies that become B-reps where B-reps are delivered. Makes no child.
    std::unordered_set<std::uint32_t> BodyNumbers() const;

    std::size_t ChildCount() const override { return children_.size(); }
    KVX::PartChildId Child(std::size_t index) override;

    KVX::IdSet ViewSet() const override { return viewIds_; }
    KVX::IdSet CameraSet() const override { return cameraIds_; }

    /// Defined in PartExtensionData.cpp.
    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) override;
    /// Only the physical material has one.
    KVX::IsValueSpecifiedEnum ExtensionDataChangeKeyByTypeId(const KVX::UTF8String& typeId,
                                                             KVX::SnapshotVersionEnum version,
                                                             KVX::UTF8String& key) override;

    /// Makes every child, for any version but the first.
    KVX::IsValueSpecifiedEnum ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) override;

    /// Names the assembly object whose beads a weldment part holds.
    void SetWeldmentId(const KVX::UTF8String& id) { weldmentId_ = id; }

private:
    using NewChild = std::unique_ptr<KVX::IObject>;
    using SurfaceGroup = std::vector<TUxBodyExportInfo>;

    /// A child's place among all children, and within its range.
    struct ChildIndex {
        std::size_t overall;
        std::size_t local;
    };

    /// Consecutive children of one kind. `create` answers null when the child cannot be made.
    struct ChildRange {
        std::size_t count;
        NewChild (VelkorPart::*create)(ChildIndex);
    };

    /// A face that gives facets, with its position among all faces of its body.
    struct MeshFace {
        const TUxBodyExportInfo* record;
        MIxSynchronizedDualCurrency face;
        std::uint32_t faceIndex;
    };

    /// A surface to mesh. With `onePatch` it is the record's kernel body, else all that its node shows.
    struct MeshSurface {
        const TUxBodyExportInfo* record;
        bool onePatch;
    };

    // VelkorPart.cpp
    void CreateOwnStyles();
    PMxPartDoc* PartDocument() const;

    // PhysicalMaterial.cpp
    void InitPhysicalMaterial();
    KVX::IsValueSpecifiedEnum PhysicalMaterialJson(KVX::ExtensionDataContent& content) const;

    // ChildRanges.cpp
    void CountChildren();
    NewChild CreateChild(std::size_t index);

    // PartViews.cpp
    void LoadViews();
    /// Makes a new child a member of the views that change the node it stands for, or one that holds it.
    void ReportToViews(RSeRef<SMxSceneNode> node, const KVX::UTF8String& childId) const;

    // BodyRecords.cpp
    void LoadBodies(TUxViewTypeEnum viewType);
    std::vector<TUxBodyExportInfo> ReadBodyRecords(TUxViewTypeEnum viewType) const;
    static void FillBodyRecord(const FWxSceneDoc* document, RSeRef<RDxBody> node, TUxBodyExportInfo& record,
                               TUxViewTypeEnum viewType, bool isRootPart);

    // BrepChildren.cpp
    /// B-reps take the ids composed from their numbers when they are made. This claims those ids beforehand, so that
    /// an object that claims an id spelled alike later gets another.
    void ClaimBrepIds() const;
    NewChild CreateBodyChild(ChildIndex index);
    NewChild CreateSurfaceGroupChild(ChildIndex index);
    std::unique_ptr<VelkorBrep> CreateBrep(const TUxBodyExportInfo& record);
    /// Joins the key of the record's B-rep: the geometry revision of the document that holds its body.
    KVX::UTF8String ShapeKeyTextOf(const TUxBodyExportInfo& record) const;

    // WireframeChildren.cpp
    void LoadSketchesAndWorkFeatures(TUxViewTypeEnum viewType);
    std::size_t SketchCount() const;
    NewChild CreateSketchChild(ChildIndex index);
    NewChild CreateWorkFeature(ChildIndex index);

    // CalloutChildren.cpp
    void LoadAnnotations();
    std::size_t CalloutCount() const;
    NewChild CreateCalloutChild(ChildIndex index);
    /// Lets annotations refer to a new B-rep and its entities.
    void NameForAnnotations(const VelkorBrep& brep) const;

    // MeshChildren.cpp
    /// What the ids of the part's meshes start with: its path and a backslash, or nothing for an empty path. Parts of
    /// weld beads can share a path, so a later one gets a number as well.
    static KVX::UTF8String ClaimMeshIdPrefix(const KVX::UTF16String& path);
    void CollectMeshBodies();
    static std::vector<MeshFace> MeshFacesOf(const TUxBodyExportInfo& record);
    static std::int32_t CountBodyFaces(const TUxBodyExportInfo& record);
    static std::uint32_t CountFaceMeshes(const std::vector<std::size_t>& meshBodies,
                                         const std::vector<TUxBodyExportInfo>& bodies);
    void LoadOtherMeshes();
    void CollectMeshSurfaces();
    void CollectClientGraphics();
    NewChild CreateBodyMeshChild(ChildIndex index);
    NewChild CreateFaceMeshChild(ChildIndex index);
    NewChild CreateSurfaceMeshChild(ChildIndex index);
    NewChild CreateMeshFeatureChild(ChildIndex index);
    NewChild TakeClientGraphicsChild(ChildIndex index);
    NewChild MeshBody(const TUxBodyExportInfo& record, const MIxSynchronizedDualCurrency& body, ChildIndex index);
    MeshRecipe MeshRecipeOf(const TUxBodyExportInfo& record, ChildIndex index);

    /// The record's own style; without one, the part's when `mayTakePartColor` is set.
    KVX::IdSet StylesOf(const TUxBodyExportInfo& record, bool mayTakePartColor);

    const bool isRootPart_;
    const bool weldment_;
    const bool bodiesSupplied_;

    /// Empty unless this is a weldment part.
    KVX::UTF8String weldmentId_;

    /// The id of the part's own style, when it has one.
    KVX::IdSet partColor_;

    /// As it was when the part was made; nothing for a document without a material.
    std::optional<MaterialExtensionData::PhysicalMaterialExtensionData2> physicalMaterial_;

    /// Only with PMI. The part is its one owner, so that the user's design view returns when the part goes.
    std::shared_ptr<VelkorDesignViewSet> designViews_;
    KVX::IdSet viewIds_;
    KVX::IdSet cameraIds_;

    /// Only with PMI, and for a document that has been annotated.
    std::shared_ptr<VelkorPMIContext> pmi_;
    /// Shared with the sketch exporter, which fills it as the sketches make their curves, and with the PMI context,
    /// whose annotations point at those curves and no other object's.
    const std::shared_ptr<SketchCurvePaths> sketchCurvePaths_ = std::make_shared<SketchCurvePaths>();

    std::vector<TUxBodyExportInfo> bodies_;
    std::vector<SurfaceGroup> surfaceGroups_;

    WorkFeatureNodes workFeatures_;

    const KVX::UTF8String meshIdPrefix_;
    /// The positions in `bodies_` of those that give facets; none in a run without meshes.
    std::vector<std::size_t> meshBodies_;
    /// One per face mesh, listed when the first is requested. The records are those in `bodies_`.
    std::vector<MeshFace> meshFaces_;
    /// The records are those in `surfaceGroups_`, but for patches without facets.
    std::vector<MeshSurface> meshSurfaces_;
    RSeVector<RSeRef<RDxMeshBody>> meshFeatureBodies_;
    /// Made while loading. Each stays here until it is first requested.
    std::vector<NewChild> clientGraphics_;

    std::vector<ChildRange> ranges_;

    /// One slot per child, empty until the child has been made.
    std::vector<std::optional<KVX::PartChildId>> children_;
};

/// 0 for a null body.
int CountBodyLumps(MIxBODY body);
