/*
 * Works out how an occurrence looks in its own assembly and from the root, and builds the
 * visibility and transform overrides, which are addressed by paths of ids. FindTarget turns an
 * occurrence path into such ids. Visibility gathers in `visibilityMap_`, while path entries record
 * which bodies are replaced, so an override for a replaced body ends up hidden whichever was set
 * first. CollectOverrides comes last: it copies the map into the delivered list and clears it, so
 * a later change would not reach that list.
 */
#include "export_kit/TUxAssemblyUtils.h"
#include "geometry/brep/VelkorBrep.h"
#include "geometry/style/StyleCreation.h"
#include "host/assembly/AMxGrUtil.h"
#include "host/assembly/AMxPathUtil.h"
#include "host/assembly/RDxOccurrenceUtil.h"
#include "host/document/FWxDesignViewManager.h"
#include "kvx/api/IFile.h"
#include "kvx/api/IPolygonMesh.h"
#include "producer/core/Lookup.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/RunRegistries.h"
#include "producer/core/Transforms.h"
#include "structure/assembly/BodyId.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/assembly/WalkState.h"
#include "structure/part/VelkorPart.h"

namespace {

bool IsVisibleInScene(RDxOccurrencePath::Span path) {
    SMxScenePath scenePath;
    AMxPathUtil::PathToPath(path, scenePath, /*withComponent=*/false);
    RSeRef<FWxDesignView> view;
    return AMxGrUtil::IsVisible(scenePath, view);
}

// Goes through the first child of the run's root file, and gives null when there is no such file
// or that child is not found as an assembly.
VelkorAssembly* FindRootAssembly() {
    const auto* file = FindObject<KVX::IFile>(CurrentRun().RootObjectId().Id());
    return file != nullptr ? FindObject<VelkorAssembly>(file->ChildId(0).Id()) : nullptr;
}

/// The path down to the occurrence that a positional representation moves inside a sub-assembly.
std::optional<RDxOccurrencePath> PathOfMoved(const AmRxPositionOverride& moved, RSeRef<RDxAssembly> assembly) {
    RDxOccurrencePath path;
    if (!RDxOccurrenceUtil::GetPath(moved.path, assembly, path) || !path.IsValid()) return std::nullopt;
    // `moved.key` is resolved in the document of the last occurrence, so a path that does not end
    // at an assembly gives nothing.
    const auto holder = RSeRefCast<RDxAssembly>(path.Last()->GetComponentDef().GetDocumentRef());
    if (!holder) return std::nullopt;

    const auto node = holder->GetFragment()->GetNode(moved.key, /*includeExcluded=*/true);
    if (const auto occurrence = RSeRefCast<RDxComponentInstance>(node)) path.Push(occurrence);
    return path;
}

}  // namespace

KVX::IdSet VelkorAssembly::OverrideTarget::BodyPath(std::uint32_t bodyNumber) const {
    KVX::IdSet bodyPath = path;
    bodyPath.AddWithoutUniquenessCheck(ComposeBodyId(componentId, bodyNumber));
    return bodyPath;
}

InstanceAppearance VelkorAssembly::ComputeInstanceAppearance(const RDxOccurrencePath& path) {
    const auto last = RDxOccurrencePath::Span(path).last(1);
    InstanceAppearance appearance;
    // Only the last occurrence is asked about here, whereas `netVisible` takes the whole path: for
    // A/B, the first is about B alone and the second about B below A.
    appearance.visible = isRoot_ ? AMxGrUtil::IsVisible(last) : IsVisibleInScene(last);
    appearance.netVisible = AMxGrUtil::IsVisible(path);
    appearance.styles = OwnStylesOf(path);
    appearance.netStyles = NetStylesOf(path);
    return appearance;
}

KVX::IdSet VelkorAssembly::OwnStylesOf(const RDxOccurrencePath& path) {
    FWxRenderingStyle* color = nullptr;
    TUxVlkUtils::GetInstanceColor(document_, RDxOccurrencePath::Span(path).last(1), color, isRoot_);
    return styles_->Add(color);
}

KVX::IdSet VelkorAssembly::NetStylesOf(const RDxOccurrencePath& path) {
    FWxRenderingStyle* color = nullptr;
    if (!TUxVlkUtils::GetInstanceColor(&RootAssemblyDoc(), path, color, /*isRootDocument=*/true)) return {};
    VelkorAssembly* root = FindRootAssembly();
    if (root == nullptr || FWxDesignViewManager::GetDesignViewUtilInterface() == nullptr) return {};

    KVX::IdSet netStyles = RenderingStyleSet(color, &styles_->textureIds);
    // The net style is listed with the root's styles, while its texture ids went to this
    // assembly's. Many occurrences can share one colour, hence the uniqueness check.
    root->styles_->styleIds.AddWithUniquenessCheck(netStyles.At(0));
    return netStyles;
}

std::optional<VelkorAssembly::OverrideTarget> VelkorAssembly::FindTarget(const RDxOccurrencePath& path) const {
    RDxOccurrencePath::Span occurrences = path;
    if (RDxOccurrenceUtil::IsWeldOccurrence(path) && WeldBeadsLieUnderAssembly()) {
        // The weld occurrence has no instance then: the beads are bodies of the weldment itself.
        if (IsLeftOut(path.Last())) return std::nullopt;
        // A/W becomes A, so `componentId` names the weldment's own definition, from whose id the
        // bead body ids are composed. The shorter path can be followed even if W is left out,
        // which is why that is tested first.
        occurrences = occurrences.first(occurrences.size() - 1);
    }
    KVX::IdSet ids;
    std::optional<KVX::UTF8String> componentId = FollowOccurrences(occurrences, ids, Id());
    if (!componentId) return std::nullopt;
    return OverrideTarget{.path = std::move(ids), .componentId = std::move(*componentId)};
}

bool VelkorAssembly::DeliversBody(const KVX::UTF8String& componentId, std::uint32_t number) {
    if (const auto* part = FindObject<VelkorPart>(componentId)) {
        // The part is asked for its numbers once, and an empty answer is kept too. Bodies that it
        // gains afterwards go unnoticed until CollectOverrides clears the cache.
        const auto [numbers, isNew] = bodyNumbersByPart_.try_emplace(componentId);
        if (isNew) numbers->second = part->BodyNumbers();
        return numbers->second.contains(number);
    }
    const KVX::UTF8String bodyId = ComposeBodyId(componentId, number);
    // Either form counts, because a body may be delivered as a mesh without a B-rep.
    return FindObject<VelkorBrep>(bodyId) != nullptr || FindObject<KVX::IPolygonMesh>(bodyId) != nullptr;
}

void VelkorAssembly::CollectOverrides() {
    if (isRoot_) {
        ViewStack entered;
        ApplyDesignViewModifiers(Document(), ShownDesignView(document_), /*prefix=*/{}, entered);
    }
    // The design view has to be applied before this copy. Coming from the map, the list is sorted
    // and holds one entry for each path.
    visibilityOverrides_.assign(visibilityMap_.begin(), visibilityMap_.end());
    visibilityMap_.clear();
    bodyNumbersByPart_.clear();
    CollectTransformOverrides();
}

void VelkorAssembly::CollectTransformOverrides() {
    const RSeRef<RDxAssembly> assembly = Document().GetAssembly();
    if (!assembly || !assembly->GetData()) return;
    const AmRxAssembly& data = *assembly->GetData();
    const UTxGUID& representation = assembly->GetActivePRId();

    for (const AmRxPositionOverride& moved : data.GetPositionOverridesOfPR(representation, /*scope=*/{})) {
        // The assembly's own occurrences have the moved position in their instances already.
        if (moved.path.IsEmpty()) continue;
        OxGeMatrix3d transform;
        if (!data.GetOverrideTransform(moved.path, moved.key, representation, transform)) continue;
        const std::optional<RDxOccurrencePath> path = PathOfMoved(moved, assembly);
        // `path` is tested before it is dereferenced, and ids from a path that could not be
        // followed are dropped with the scope.
        if (KVX::IdSet ids; path && OccurrencePathToIds(*path, ids, Id())) {
            transformOverrides_.emplace_back(std::move(ids), BRKTransfToMatrix3d(transform));
        }
    }
}

void VelkorAssembly::HideOverriddenOccurrence(const KVX::IdSet& path, const KVX::UTF8String& bodyId, bool hideBody) {
    PathEntry inner;
    // This lookup must precede the calls below, which register entries themselves; afterwards it
    // could find the entry for `path` and take it for a sub-assembly's.
    const bool replacedFurtherDown = FindPathEntry(path, inner);
    // A sub-assembly has replaced the body already, so its replacement is what must be hidden.
    if (replacedFurtherDown) HideEveryForm(ReplacementPath(path, inner), bodyId, /*add=*/true);
    HideEveryForm(path, bodyId, /*add=*/hideBody && !replacedFurtherDown);
}

void VelkorAssembly::HideEveryForm(const KVX::IdSet& path, const KVX::UTF8String& bodyId, bool add) {
    for (const KVX::IdSet& form : {path, PathToMeshBeside(path)}) {
        if (form.IsEmpty()) continue;
        if (add) {
            // Adding creates the entry or overwrites it. Without `add`, a path that has no entry
            // gets none, but its replacement is still registered below, so a later SetVisibility
            // on it yields hidden.
            visibilityMap_[form] = false;
        } else if (bool* visible = Lookup(visibilityMap_, form)) {
            *visible = false;
        }
        RegisterPathEntry(form, bodyId);
    }
}

void VelkorAssembly::SetVisibility(KVX::IdSet path, bool visible) {
    // Along a path where an override body replaces it, a body stays hidden whatever a view says of it.
    PathEntry replacement;
    const bool replaced = FindPathEntry(path, replacement);
    // The last call for a path wins, except that `visible` = true is stored as false for a
    // replaced body.
    visibilityMap_.insert_or_assign(std::move(path), visible && !replaced);
}

KVX::IdSet VelkorAssembly::ReplacementPath(const KVX::IdSet& path, const PathEntry& inner) {
    KVX::IdSet replacement;
    // Drops the tail that `inner.path` covers and puts its value there: with four ids in `path`
    // and two in `inner.path`, ids 0 and 1 stay and the result has three. `inner.path` must not be
    // longer than `path`, since the unsigned subtraction would wrap.
    for (std::size_t i = 0; i < path.Size() - inner.path.Size(); ++i) replacement.AddWithoutUniquenessCheck(path.At(i));
    replacement.AddWithUniquenessCheck(inner.value);
    return replacement;
}
