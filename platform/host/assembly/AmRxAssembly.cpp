#include "host/assembly/AmRxAssembly.h"

#include <iterator>

#include "host/assembly/RDxAssembly.h"
#include "host/document/FWxSceneDoc.h"
#include "host/store/RSeMetaType.h"

namespace {

bool StartsWith(std::span<const std::uint32_t> path, std::span<const std::uint32_t> start) {
    return path.size() >= start.size() && std::ranges::equal(path.first(start.size()), start);
}

}  // namespace

RSeRef<AmRxBodyOverrider> AmRxAssembly::IsOccurrenceAffectedByOverride(const RDxPassiveOccPath& path, bool includeInner,
                                                                       bool includeSubAssemblies,
                                                                       bool activeOnly) const {
    Ids rest = path.Ids();
    for (const AmRxAssembly* assembly = this; assembly != nullptr; assembly = assembly->Descend(rest)) {
        const auto overrider = assembly->FindOverrider(rest, includeInner, activeOnly);
        if (overrider || !includeSubAssemblies) return overrider;
    }
    return {};
}

RSeRef<AmRxOverrideBody> AmRxAssembly::FindEffectiveBody(const RDxPassiveOccPath& path, std::uint32_t bodyId) const {
    Ids rest = path.Ids();
    for (const AmRxAssembly* assembly = this; assembly != nullptr; assembly = assembly->Descend(rest)) {
        const auto overrider = assembly->FindOverrider(rest, /*includeInner=*/false, /*activeOnly=*/true);
        if (!overrider) continue;
        if (const auto body = overrider->FindReplacement(bodyId)) return body;
    }
    return {};
}

const AmRxParticipant* AmRxAssembly::FindParticipant(const RDxPassiveOccPath& path, std::uint32_t bodyId,
                                                     EPathMatch /*match*/) const {
    const auto overrider = FindOverrider(path.Ids(), /*includeInner=*/false, /*activeOnly=*/false);
    return overrider ? overrider->FindParticipant(bodyId) : nullptr;
}

RSeVector<AmRxPositionOverride> AmRxAssembly::GetPositionOverridesOfPR(const UTxGUID& pr,
                                                                       const RDxPassiveOccPath& scope) const {
    RSeVector<AmRxPositionOverride> overrides;
    if (const auto found = movedByPR_.find(pr); found != movedByPR_.end()) {
        std::ranges::copy_if(found->second, std::back_inserter(overrides),
                             [&](const auto& moved) { return StartsWith(moved.path.Ids(), scope.Ids()); });
    }
    return overrides;
}

bool AmRxAssembly::GetOverrideTransform(const RDxPassiveOccPath& path, std::uint32_t key, const UTxGUID& pr,
                                        OxGeMatrix3d& transform) const {
    const auto found = positions_.find(std::tie(pr, path, key));
    if (found == positions_.end()) return false;
    transform = found->second;
    return true;
}

RSeRef<AmRxBodyOverrider> AmRxAssembly::AddBodyOverrider(const RDxPassiveOccPath& path) {
    if (const auto known = FindOverrider(path.Ids(), /*includeInner=*/false, /*activeOnly=*/false)) return known;
    const auto overrider = overriders_.emplace_back(Database()->New<AmRxBodyOverrider>(path));
    overriderByPath_.emplace(overrider->GetPath().Ids(), overrider);
    return overrider;
}

void AmRxAssembly::AddPositionOverride(const UTxGUID& pr, const AmRxPositionOverride& moved,
                                       const OxGeMatrix3d& transform) {
    if (positions_.insert_or_assign({pr, moved.path, moved.key}, transform).second) movedByPR_[pr].push_back(moved);
}

RSeRef<AmRxBodyOverrider> AmRxAssembly::FindOverrider(Ids path, bool includeInner, bool activeOnly) const {
    // A path sorts directly before all that continue it.
    for (auto next = overriderByPath_.lower_bound(path); next != overriderByPath_.end(); ++next) {
        const auto& [candidate, overrider] = *next;
        if (!StartsWith(candidate, path) || (!includeInner && candidate.size() > path.size())) break;
        if (!activeOnly || overrider->GetOccurrenceOverride() != nullptr) return overrider;
    }
    return {};
}

const AmRxAssembly* AmRxAssembly::Descend(Ids& path) const {
    if (path.size() <= 1) return nullptr;
    const auto found = subAssemblies_.find(path.front());
    path = path.subspan(1);
    return found != subAssemblies_.end() ? found->second : nullptr;
}

RSeRef<AmRxAssembly> AmRx::GetAssembly(const RSeDatabase& database) {
    const auto assembly = RSeNarrow<RDxAssembly>(database.Document()->GetComponent());
    return assembly ? assembly->GetData() : RSeRef<AmRxAssembly>{};
}
