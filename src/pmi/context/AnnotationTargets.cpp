#include "pmi/context/AnnotationTargets.h"

#include <algorithm>
#include <set>
#include <unordered_set>
#include <utility>

#include "geometry/brep/VelkorBrep.h"
#include "geometry/sketch/SketchCurvePaths.h"
#include "host/annotation/DUx3daLeaderTextConstraint.h"
#include "host/annotation/RDxBrepId.h"
#include "host/annotation/RDxString.h"
#include "host/document/RDxGeometry2.h"
#include "kvx/pmi/PathWithSubEntId.h"
#include "pmi/context/Dependencies.h"
#include "pmi/context/EntityNames.h"
#include "pmi/semantic/VelkorPMISemanticRegistry.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/Lookup.h"
#include "producer/core/RSeRefCast.h"

namespace {

using PMI3DAExtensionData::PathWithSubEntId;
using Nodes = std::unordered_set<RSeRef<RDxNode>>;

bool HasPointConstraintDependency(RSeRef<DUx3daAnchorPoint> anchorPoint) {
    return std::ranges::any_of(anchorPoint->GetFragment()->GetImmediateDependencies(anchorPoint), [](const auto& node) {
        return RSeRefCast<DUx3DAStartPointConstraint>(node) || RSeRefCast<DUx3DAParametricPointConstraint>(node) ||
               RSeRefCast<DUx3daPointAnchorPointCopier>(node);
    });
}

/// Gathers the distinct entities that one annotation points at. Each `Add...` answers whether it found a new one.
class TargetSearch {
public:
    TargetSearch(EntityNames& names, const SketchCurvePaths* sketchCurves)
        : names_(&names), sketchCurves_(sketchCurves) {}

    /// Takes the first new target among the dependencies that are `reachable`, the near ones of the anchor points so
    /// far. Beyond a point of another annotation lies what that one points at: the point ends the search when it is
    /// among `own`, the near dependencies of the anchor point being resolved, and is passed over otherwise.
    void ResolveTargets(const RDxNodeSet& dependencies, const Nodes& reachable, const Nodes& own) {
        for (const auto& node : dependencies) {
            if (!reachable.contains(node)) continue;
            if (RSeRefCast<DUx3daAnnoPoint>(node)) {
                if (own.contains(node)) return;
            } else if (AddTargetOf(node)) {
                return;
            }
        }
    }

    const std::vector<PathWithSubEntId>& Targets() const { return targets_; }

private:
    bool AddTargetOf(RSeRef<RDxNode> node) {
        if (const auto axis = RSeRefCast<RDxFaceBoundedAxisId>(node)) return AddFaceNameTarget(axis);
        if (const auto face = RSeRefCast<RDxBoundedFaceGeometryId>(node)) return AddBrepIdTargets(face);
        if (const auto edge = RSeRefCast<RDxEdgeCurveId>(node)) return AddBrepIdTargets(edge);
        if (const auto vertex = RSeRefCast<RDxRobustVertexPointId>(node)) return AddBrepIdTargets(vertex);
        if (const auto curve = RSeRefCast<RDxSketchCurve>(node)) return AddSketchCurveTarget(curve);
        return false;
    }

    bool AddFaceNameTarget(RSeRef<RDxFaceBoundedAxisId> axis) {
        NMxFaceMatch match;
        if (!RDxMatchingManager::MakeMatchManager(axis).MatchFaceName(axis->GetEntityName(), match)) return false;
        return AddEntityTarget(axis, match.GetFace(0));
    }

    bool AddBrepIdTargets(RSeRef<RDxBrepId> id) {
        std::vector<MIxENTITY> entities;
        if (!DUx3dAnnotationUtil::GetEntitiesFromBrepId(id, entities)) return false;
        const auto first = std::ranges::find_if(entities, &MIxENTITY::GetEntity);
        return first != entities.end() && AddEntityTarget(id, *first);
    }

    bool AddEntityTarget(RSeRef<RDxBrepId> id, const MIxENTITY& entity) {
        const KVX::UTF8String bodyName = names_->BodyNameForBrepId(id);
        if (auto* brep = FindObject<VelkorBrep>(bodyName)) brep->AddTargetedObjectExtensionData();
        return AddAnnotationTarget({bodyName}, names_->EntityName(entity.GetEntity()));
    }

    /// Only a curve that this part has made: another object of the same document has curves of its own.
    bool AddSketchCurveTarget(RSeRef<RDxSketchCurve> curve) {
        if (sketchCurves_ == nullptr) return false;
        for (const auto& geometry : ImmediateDependencies<RDxGeometry2>(curve)) {
            KVX::IdSet path;
            if (sketchCurves_->Find(geometry, path)) return AddAnnotationTarget(std::move(path), {});
        }
        return false;
    }

    bool AddAnnotationTarget(KVX::IdSet path, KVX::UTF8String entityName) {
        PathWithSubEntId target(std::move(path), std::move(entityName));
        if (MarkPathSeen(target)) return false;
        targets_.push_back(std::move(target));
        return true;
    }

    /// Answers whether it had been seen before.
    bool MarkPathSeen(const PathWithSubEntId& path) { return !seen_.insert(path).second; }

    EntityNames* names_;
    const SketchCurvePaths* sketchCurves_;
    std::set<PathWithSubEntId> seen_;
    std::vector<PathWithSubEntId> targets_;
};

}  // namespace

void AnnotationTargets::CollectAnnotationTargets(RSeRef<DUx3DAnnotation> annotation, EntityNames& names,
                                                 const SketchCurvePaths* sketchCurves,
                                                 VelkorPMISemanticRegistry& registry) {
    TargetSearch search(names, sketchCurves);
    // One set serves all anchor points, so a later one can take what an earlier one left, but not what another
    // annotation points at. So what an annotation points at does not depend on the order of its anchor points.
    RDxNodeSet dependencies;
    Nodes reachable;
    for (const auto& anchorPoint : annotation->GetAnchorPoints()) {
        if (!HasPointConstraintDependency(anchorPoint)) continue;
        anchorPoint->GetFragment()->GetAllDependencies(anchorPoint, dependencies);
        const Nodes near = NearDependencies(anchorPoint);
        reachable.insert(near.begin(), near.end());
        search.ResolveTargets(dependencies, reachable, near);
    }

    std::vector<KVX::UTF8String> ids;
    for (const PathWithSubEntId& target : search.Targets()) {
        ids.push_back(registry.GetShapeAspectForPath(target, /*asDatum=*/false).Id());
    }
    targetIds_.Assign(annotation, std::move(ids));
}

std::span<const KVX::UTF8String> AnnotationTargets::SemanticTargets(RSeRef<DUx3DAnnotation> annotation) const {
    const auto* ids = Lookup(targetIds_, annotation);
    return ids != nullptr ? *ids : std::span<const KVX::UTF8String>();
}

void AnnotationTargets::AssignIdToNamedTarget(RSeRef<DUx3DAnnotation> annotation) {
    const auto leader = RSeRefCast<DUx3daLeaderTextConstraint>(annotation);
    if (!leader || !leader->GetLeaderText()) return;

    KVX::UTF8String& id = namedTargetIds_[leader->GetLeaderText()->GetCurrentValue()];
    const auto targets = SemanticTargets(annotation);
    if (id.IsEmpty() && targets.size() == 1) id = targets.front();
}

bool AnnotationTargets::FindIdByName(const std::wstring& name, KVX::UTF8String& id) const {
    id = {};
    return Lookup(namedTargetIds_, name, id);
}
