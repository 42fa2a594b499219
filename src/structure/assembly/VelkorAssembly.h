#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "export_kit/TUxBodyExportInfo.h"
#include "host/assembly/AMxAssmDoc.h"
#include "host/assembly/RDxOccurrencePath.h"
#include "host/document/FWxDesignView.h"
#include "host/geometry/OxGeBoundBox3d.h"
#include "kvx/api/ChildId.h"
#include "kvx/api/EventManager.h"
#include "kvx/api/IAssembly.h"
#include "kvx/api/IOverridingTransformation.h"
#include "kvx/api/IWorkFeature.h"
#include "kvx/api/IndexedMap.h"
#include "kvx/api/Matrix3d.h"
#include "producer/core/CurrentRun.h"
#include "structure/assembly/VelkorInstance.h"
#include "structure/part/VelkorComponent.h"

class RDxGeometry3;
struct PathEntry;
class SMxSceneNode;
class VelkorBrep;
class VelkorPart;

/// The definition that all plain occurrences of a document share: its name, the document's path or a unique variant of
/// it, and whether it is what the document's file holds.
struct SharedName {
    KVX::UTF16String name;
    bool holdsDocumentFile = false;
};

/// By the document's path.
using SharedNameMap = KVX::IndexedMap<KVX::UTF16String, SharedName>;

/// The definition of one assembly document, shared by all its occurrences but those with overridden bodies.
/// `LoadChildren` builds everything below it at once; from then on it only answers. The source file named above a group
/// of members holds them.
class VelkorAssembly final : public VelkorComponent<KVX::IAssembly>, public KVX::IOverridingTransformation {
public:
    /// `eventManager` may be null. All assemblies of a tree share one `sharedNameMap`. Making a root starts a new walk.
    /// An `overridden` one is made for an occurrence whose bodies are overridden, and stands for that occurrence alone.
    VelkorAssembly(const KVX::UTF16String& fullName, AMxAssmDoc& document, const KVX::EventManager* eventManager,
                   std::shared_ptr<SharedNameMap> sharedNameMap, bool isRoot, bool overridden);

    /// Builds and registers the children, and every definition below them that does not exist yet. Call it once, after
    /// registering the assembly. A missing file is reported as an event; the host's exceptions pass through.
    void LoadChildren();

    std::size_t ChildCount() const override { return children_.size(); }
    KVX::AssemblyChildId Child(std::size_t index) const override;

    std::size_t VisibilityOverrideCount() const override { return visibilityOverrides_.size(); }
    void VisibilityOverride(std::size_t index, KVX::IdSet& path, bool& visible) const override;

    std::size_t StyleOverrideCount() const override { return styleOverrides_.size(); }
    void StyleOverride(std::size_t index, KVX::IdSet& path, KVX::IdSet& styles) const override;

    std::size_t TransformOverrideCount() const override { return transformOverrides_.size(); }
    void TransformOverride(std::size_t index, KVX::IdSet& path, KVX::Matrix3d& transform) const override;

    /// Does not depend on the order of the children or of the overrides.
    KVX::IsValueSpecifiedEnum ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) override;

    /// The box of what work geometry of an assembly is constrained to: the occurrences of its constraints or, for a
    /// constraint without one, the work features. It is empty when they give nothing, and flat only when it is one
    /// point.
    static OxGeBoundBox3d ComputeWorkGeometryExtents(RSeRef<RDxGeometry3> geometry);

private:
    using Occurrence = RSeRef<RDxComponentInstance>;
    using ViewStack = std::vector<RSeRef<FWxDesignView>>;

    template <typename Value>
    using Overrides = std::vector<std::pair<KVX::IdSet, Value>>;

    /// What the assemblies above make of the occurrence that is being visited.
    struct OccurrenceOverrideInfo {
        bool visible = true;  ///< In its own assembly.
        bool overridden = false;
        std::vector<TUxBodyExportInfo> overrideBodies;
        bool isWeld = false;
    };

    /// Where an occurrence is in the delivered graph.
    struct OverrideTarget {
        KVX::IdSet path;
        KVX::UTF8String componentId;  ///< The definition that holds its bodies.

        /// The path to one of these bodies.
        KVX::IdSet BodyPath(std::uint32_t bodyNumber) const;
    };

    struct OverriddenOccurrence;
    struct OverrideLook;

    template <typename T>
    void AddChild(std::unique_ptr<T> child) {
        children_.emplace_back(Register(std::move(child)));
    }

    AMxAssmDoc& Document() const { return static_cast<AMxAssmDoc&>(*document_); }

    // AssemblyWalk.cpp
    void VisitOccurrence(Occurrence occurrence);
    void PlaceOccurrence(Occurrence occurrence, FWxSceneDoc& document);
    void ReportIfMissing(Occurrence occurrence);
    static void ReportMissingFile(const KVX::EventManager& eventManager, const std::wstring& path);
    static bool IsLeftOut(Occurrence occurrence);
    static OccurrenceOverrideInfo GetOccurrenceOverrideInfo(const RDxOccurrencePath& path, bool isAssembly);
    void CreateInstance(const KVX::IComponent& component, KVX::UTF8String id, KVX::UTF16String label,
                        Occurrence occurrence, const OxGeMatrix3d& transform, bool holdsDocumentFile,
                        const FWxSceneDoc& componentDocument);

    // ComponentSharing.cpp
    void ResetComponentNames();
    KVX::IComponent* GetOrCreateComponent(FWxSceneDoc& document, const OccurrenceOverrideInfo& info,
                                          bool& holdsDocumentFile);
    bool ResolveComponentName(SharedName& resolved, const KVX::UTF16String& path, const OccurrenceOverrideInfo& info);
    /// A name for a plain definition: `path` while it is free, else a unique variant.
    static SharedName ClaimName(const KVX::UTF16String& path);
    /// A name for a definition made for overridden bodies or for weld beads, which never holds its document's file and
    /// takes nothing from the plain definitions.
    static KVX::UTF16String MakeUniqueFileName(const KVX::UTF16String& name);

    // OccurrenceOverrides.cpp
    InstanceAppearance ComputeInstanceAppearance(const RDxOccurrencePath& path);
    /// Of the colour that this assembly gives the occurrence at the end of `path`; empty when it gives none.
    KVX::IdSet OwnStylesOf(const RDxOccurrencePath& path);
    KVX::IdSet NetStylesOf(const RDxOccurrencePath& path);
    std::optional<OverrideTarget> FindTarget(const RDxOccurrencePath& path) const;
    bool DeliversBody(const KVX::UTF8String& componentId, std::uint32_t number);
    void CollectOverrides();
    void CollectTransformOverrides();
    /// Records that `bodyId` replaces the body at the end of `path`, and hides what a sub-assembly put in that body's
    /// place. The body itself gets a hiding override of its own only where `hideBody` is set and no sub-assembly has
    /// replaced it; elsewhere the feature override or that sub-assembly's replacement stands in for it, and an override
    /// that the body has already turns hidden.
    void HideOverriddenOccurrence(const KVX::IdSet& path, const KVX::UTF8String& bodyId, bool hideBody);
    /// Hides the body at the end of `path`, in every form that it is delivered in, where `bodyId` replaces it. Where
    /// `add` is false, only what is there already is hidden.
    void HideEveryForm(const KVX::IdSet& path, const KVX::UTF8String& bodyId, bool add);
    /// Overrides the visibility of what `path` leads to, but for a body that an override body replaces along it, which
    /// stays hidden.
    void SetVisibility(KVX::IdSet path, bool visible);
    /// The path to what `inner`, found for the body at the end of `path`, puts in that body's place.
    static KVX::IdSet ReplacementPath(const KVX::IdSet& path, const PathEntry& inner);

    // DesignViewOverrides.cpp
    void ApplyDesignViewModifiers(FWxSceneDoc& document, RSeRef<FWxDesignView> view, const RDxOccurrencePath& prefix,
                                  ViewStack& entered);
    void ApplyModifier(RSeRef<UCxDesignViewOccModifier> modifier, const RDxOccurrencePath& path, ViewStack& entered);
    void ApplyPatternVisibility(FWxSceneDoc& componentDocument, RSeRef<UCxDesignViewOccModifier> modifier,
                                const RDxOccurrencePath& path, const OverrideTarget& target);
    void ApplyToWeldBeads(const FWxSceneDoc& weldment, RSeRef<UCxDesignViewOccModifier> modifier,
                          const OverrideTarget& target);
    void ApplyToBody(RSeRef<UCxDesignViewOccModifier> modifier, const OverrideTarget& target, std::uint32_t nodeId);
    void AddOverride(RSeRef<UCxDesignViewOccModifier> modifier, KVX::IdSet path, VelkorBrep* ownBody = nullptr);
    /// Passes the modifier's word on an occurrence of a part to what a sub-assembly put in place of the part's bodies
    /// there, which lies under that sub-assembly and not under the occurrence.
    void PassToReplacements(RSeRef<UCxDesignViewOccModifier> modifier, const OverrideTarget& target);
    /// The same for the one body at the end of `bodyPath`.
    void PassToReplacement(RSeRef<UCxDesignViewOccModifier> modifier, const KVX::IdSet& bodyPath);

    // BodyOverrides.cpp
    void ExportOverrideBodies();
    void ExportOverrideBody(const OverriddenOccurrence& occurrence, const AmRxOverrideBody& body);
    OverrideLook LookOf(const OverriddenOccurrence& occurrence, RSeRef<RDxNode> replaced);
    void CreateFeatureOverride(const OverriddenOccurrence& occurrence, const AmRxOverrideBody& body,
                               std::uint32_t replacedId, const OverrideLook& look);
    KVX::UTF8String ComposeFeatureOverrideId(std::uint32_t bodyNumber) const;

    // WeldBeads.cpp
    static bool WeldBeadsLieUnderAssembly();
    void ExportWeldBodiesUnderAssembly(const AMxAssmDoc& weldment, const OxGeMatrix3d& transform, bool visible);
    VelkorPart* CreateWeldBeadPart(const AMxAssmDoc& weldment, bool visible, KVX::UTF8String& instanceId,
                                   KVX::UTF16String& label);

    // AssemblyGeometry.cpp
    /// The unregistered B-rep of a body that this assembly delivers, with the persistent ids of its faces and edges.
    /// With `ownFaceColors` a face that has a colour of its own shows it; otherwise `styles` cover every face.
    std::unique_ptr<VelkorBrep> CreateOwnBrep(BODY* body, std::uint32_t number, const OxGeMatrix3d& transform,
                                              bool visible, const KVX::IdSet& styles, bool isWeld, bool ownFaceColors);
    /// The meshes that the mode asks for of a body that this assembly delivers, coloured as `CreateOwnBrep` colours
    /// its B-rep. Call it once for each body, after making its B-rep, which keeps `bodyId`.
    void CreateBodyMeshes(const MIxSynchronizedDualCurrency& body, const KVX::UTF8String& bodyId,
                          const KVX::UTF16String& label, const KVX::IdSet& styles, bool visible, bool ownFaceColors);
    void CollectClientGraphics();
    void AddSketches();
    void AddWorkFeatures();
    std::unique_ptr<KVX::IWorkFeature> CreateWorkFeature(RSeRef<SMxSceneNode> node, bool visible) const;

    const KVX::EventManager* const eventManager_;
    const std::shared_ptr<SharedNameMap> sharedNameMap_;
    const bool isRoot_;

    std::vector<KVX::AssemblyChildId> children_;
    Overrides<bool> visibilityOverrides_;
    Overrides<KVX::IdSet> styleOverrides_;
    Overrides<KVX::Matrix3d> transformOverrides_;

    /// Becomes `visibilityOverrides_` at the end of the walk.
    std::map<KVX::IdSet, bool> visibilityMap_;

    /// Of the parts whose bodies have been asked about. Kept until the end of the walk.
    std::unordered_map<KVX::UTF8String, std::unordered_set<std::uint32_t>> bodyNumbersByPart_;

    std::unordered_set<std::wstring> reportedMissingFiles_;
};
