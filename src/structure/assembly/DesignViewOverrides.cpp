/*
 * Turns the modifiers of a design view into visibility and style overrides, addressed by paths of
 * ids. ApplyDesignViewModifiers goes through a view and follows references into the views of
 * components, while ApplyModifier decides whether a change concerns a pattern, weld beads, another
 * view, one body or a whole occurrence. Pattern members go straight into the visibility map; the
 * other changes end in AddOverride. Targets and bodies are looked up by id, so the components must
 * have been made before.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "export_kit/TUxAssemblyUtils.h"
#include "geometry/brep/VelkorBrep.h"
#include "host/assembly/AMxDVOccReferencedDVModifier.h"
#include "host/assembly/AMxDesignViewUtil.h"
#include "host/assembly/AMxGrUtil.h"
#include "host/assembly/RDxComponentPattern.h"
#include "host/assembly/RDxOccurrenceUtil.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/UCxDVOccColorModifier.h"
#include "host/document/UCxDVOccVisibilityModifier.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/RunRegistries.h"
#include "structure/assembly/BodyId.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/part/VelkorPart.h"

namespace {

/// Nothing when the modifier changes an occurrence as a whole.
std::optional<std::uint32_t> NodeIdOf(RSeRef<UCxDesignViewOccModifier> modifier) {
    // The node kinds carry the number of a single node, which sends the change to ApplyToBody
    // instead of the whole occurrence.
    if (const auto visibility = RSeRefCast<UCxDVNodeVisibilityModifier>(modifier)) return visibility->GetNodeId();
    if (const auto color = RSeRefCast<UCxDVNodeColorModifier>(modifier)) return color->GetNodeId();
    return std::nullopt;
}

RSeRef<FWxDesignView> ReferencedView(const FWxSceneDoc& document, const AMxDVOccReferencedDVModifier& modifier) {
    const RSeRef<FWxDesignViewManager> views = document.GetDesignViewManager();
    // A document without a view manager gives a null view, which ApplyDesignViewModifiers treats
    // as nothing to do.
    return views ? views->GetViewRep(modifier.GetRefdDesignViewStr()) : RSeRef<FWxDesignView>{};
}

}  // namespace

void VelkorAssembly::ApplyDesignViewModifiers(FWxSceneDoc& document, RSeRef<FWxDesignView> view,
                                              const RDxOccurrencePath& prefix, ViewStack& entered) {
    // `entered` holds the views being applied right now. If view A refers to B and B back to A,
    // the second visit to A returns here and the recursion ends.
    if (!view || std::ranges::count(entered, view) > 0) return;
    entered.push_back(view);
    FWxDesignViewModifierIterator modifiers(view);
    while (const auto next = modifiers.GetNext()) {
        const auto modifier = RSeRefCast<UCxDesignViewOccModifier>(next);
        // A fresh copy for each modifier, so that what one writes into the path does not reach the
        // next.
        RDxOccurrencePath path = prefix;
        if (modifier && modifier->GetOccurrencePath(&document, path)) ApplyModifier(modifier, path, entered);
    }
    // Taken off again, so the same view can still be applied for another occurrence, under that
    // one's prefix.
    entered.pop_back();
}

// The order of the branches decides: weld beads and single bodies must be caught before the last
// branch, which would put the change on the whole occurrence. A change to a whole with an empty
// path has no occurrence to go to and is dropped.
void VelkorAssembly::ApplyModifier(RSeRef<UCxDesignViewOccModifier> modifier, const RDxOccurrencePath& path,
                                   ViewStack& entered) {
    const std::optional<OverrideTarget> target = FindTarget(path);
    // An empty path means this assembly itself, so its own document is taken.
    FWxSceneDoc* document = path.IsEmpty() ? document_ : SVxDocUtil::DocumentOf(RDxOccurrenceUtil::GetComponent(path));
    if (!target || document == nullptr) return;

    if (modifier->GetKind() == FWxDesignViewModifier::EKind::kComponentPattern) {
        ApplyPatternVisibility(*document, modifier, path, *target);
    } else if (RDxOccurrenceUtil::IsWeldOccurrence(path) && WeldBeadsLieUnderAssembly()) {
        // Beads under the assembly got no instance in PlaceOccurrence, so no occurrence can carry
        // the change; it goes to the bodies.
        ApplyToWeldBeads(*document, modifier, *target);
    } else if (const auto reference = RSeRefCast<AMxDVOccReferencedDVModifier>(modifier)) {
        // Passes `path` as the new prefix, so that the inner view's modifiers are placed below
        // this occurrence, and the same stack, so that cycles are noticed across documents.
        ApplyDesignViewModifiers(*document, ReferencedView(*document, *reference), path, entered);
    } else if (const auto nodeId = NodeIdOf(modifier)) {
        ApplyToBody(modifier, *target, *nodeId);
    } else if (!path.IsEmpty()) {
        AddOverride(modifier, target->path);
        // A replacement body lies outside the occurrence, so the override above does not reach it.
        PassToReplacements(modifier, *target);
    }
}

void VelkorAssembly::ApplyPatternVisibility(FWxSceneDoc& componentDocument, RSeRef<UCxDesignViewOccModifier> modifier,
                                            const RDxOccurrencePath& path, const OverrideTarget& target) {
    const auto* assembly = dynamic_cast<const AMxAssmDoc*>(&componentDocument);
    std::uint32_t nodeId = 0;
    if (assembly == nullptr || !AMxDesignViewUtil::GetComponentPatternNodeId(modifier, nodeId)) return;
    const auto pattern = RSeRefCast<RDxComponentPattern>(
        assembly->GetAssembly()->GetFragment()->GetNode(nodeId, /*includeExcluded=*/false));
    if (!pattern) return;

    for (const Occurrence member : pattern->GetAllInstances()) {
        KVX::IdSet ids = target.path;
        // Adds the member's id to the target's path; a member that cannot be turned into ids is
        // skipped.
        if (!OccurrencePathToIds({member}, ids, target.componentId)) continue;
        RDxOccurrencePath memberPath = path;
        memberPath.Push(member);
        // The visibility comes from the host's present state and not from the modifier.
        // `try_emplace` keeps an entry that is already there, so an earlier word on the same path
        // wins.
        visibilityMap_.try_emplace(std::move(ids), AMxGrUtil::IsVisible(memberPath));
    }
}

void VelkorAssembly::ApplyToWeldBeads(const FWxSceneDoc& weldment, RSeRef<UCxDesignViewOccModifier> modifier,
                                      const OverrideTarget& target) {
    if (const auto nodeId = NodeIdOf(modifier)) {
        ApplyToBody(modifier, target, *nodeId);
    } else {
        // A change to the whole weld is spelled out bead by bead: with beads 4, 7 and 9,
        // ApplyToBody runs three times with the same modifier.
        for (const auto bead : TUxVlkUtils::GetWeldBodies(&weldment)) ApplyToBody(modifier, target, bead->GetId());
    }
}

void VelkorAssembly::ApplyToBody(RSeRef<UCxDesignViewOccModifier> modifier, const OverrideTarget& target,
                                 std::uint32_t nodeId) {
    // Views change sketches and work features too, and they remember bodies that have been cut away since.
    if (!DeliversBody(target.componentId, nodeId)) return;

    // Only the root's own bodies are seen along one path alone, and can take the change themselves.
    auto* ownBody = target.path.IsEmpty() ? FindObject<VelkorBrep>(ComposeBodyId(Id(), nodeId)) : nullptr;
    // With `ownBody` null, the change is recorded under the body's path instead.
    AddOverride(modifier, target.BodyPath(nodeId), ownBody);
    PassToReplacement(modifier, target.BodyPath(nodeId));
}

// Handles visibility and colour; other modifiers, and a colour without a rendering style, change
// nothing. Style overrides are appended, so they keep the order in which the modifiers came.
void VelkorAssembly::AddOverride(RSeRef<UCxDesignViewOccModifier> modifier, KVX::IdSet path, VelkorBrep* ownBody) {
    // The mesh beside a body's B-rep is named by a path of its own, and takes what the B-rep takes.
    KVX::IdSet meshPath = PathToMeshBeside(path);
    if (const auto visibility = RSeRefCast<UCxDVOccVisibilityModifier>(modifier)) {
        if (ownBody != nullptr) {
            ownBody->SetVisible(visibility->IsVisible());
        } else {
            SetVisibility(std::move(path), visibility->IsVisible());
        }
        // The mesh goes by path even when the B-rep took the change directly, or the two would
        // differ.
        if (!meshPath.IsEmpty()) SetVisibility(std::move(meshPath), visibility->IsVisible());
    } else if (const auto color = RSeRefCast<UCxDVOccColorModifier>(modifier); color && color->GetRenderingStyle()) {
        KVX::IdSet styles = styles_->Add(color->GetRenderingStyle().GetTarget());
        if (ownBody != nullptr) {
            ownBody->SetStyles(styles);
        } else {
            // Copies `styles`, because the mesh's entry below still needs them.
            styleOverrides_.emplace_back(std::move(path), styles);
        }
        if (!meshPath.IsEmpty()) styleOverrides_.emplace_back(std::move(meshPath), std::move(styles));
    }
}

// Concerns parts only; for a sub-assembly the lookup gives null and nothing is passed on. Bodies
// without a replacement drop out in PassToReplacement.
void VelkorAssembly::PassToReplacements(RSeRef<UCxDesignViewOccModifier> modifier, const OverrideTarget& target) {
    const auto* part = FindObject<VelkorPart>(target.componentId);
    if (part == nullptr) return;
    // In the order of the bodies' numbers, so that the overrides do not come in the order of a hash.
    const std::unordered_set<std::uint32_t> unordered = part->BodyNumbers();
    std::vector<std::uint32_t> numbers(unordered.begin(), unordered.end());
    std::ranges::sort(numbers);
    for (const std::uint32_t number : numbers) PassToReplacement(modifier, target.BodyPath(number));
}

void VelkorAssembly::PassToReplacement(RSeRef<UCxDesignViewOccModifier> modifier, const KVX::IdSet& bodyPath) {
    // A replacement that this assembly made itself took the view's word when it was made.
    PathEntry inner;
    // The lengths tell who made the replacement. If the body's path has three ids here and the
    // entry's path has two, a sub-assembly recorded it from its own, nearer point of view, and the
    // change is passed on. With three against three it was made here, and nothing is left to do.
    if (!FindPathEntry(bodyPath, inner) || inner.path.Size() >= bodyPath.Size()) return;
    AddOverride(modifier, ReplacementPath(bodyPath, inner));
}
