#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/assembly/AmRxBodyOverrider.h"
#include "host/assembly/RDxPassiveOccPath.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/store/RSeAllocator.h"
#include "host/store/UTxGUID.h"

/// Names an occurrence that a positional representation moves.
struct AmRxPositionOverride {
    UFRxPassiveOccPath path;  ///< Leads to the sub-assembly that holds the occurrence; empty for the assembly's own.
    std::uint32_t key = 0;    ///< The occurrence's id there.
};

/// The assembly engine's data of one assembly: what it changes about the occurrences below it. Paths start at it.
class AmRxAssembly : public RSeObject {
public:
    enum class EPathMatch { kExact = 0 };

    /// Oldest first.
    const RSeVector<RSeRef<AmRxBodyOverrider>>& GetBodyOverriders() const { return overriders_; }

    /// An overrider of the occurrence's bodies, the outermost first; empty when there is none. The flags let overriders
    /// of occurrences inside this one count, let those of the sub-assemblies around it count, and pass over the
    /// suppressed ones.
    RSeRef<AmRxBodyOverrider> IsOccurrenceAffectedByOverride(const RDxPassiveOccPath& path, bool includeInner,
                                                             bool includeSubAssemblies, bool activeOnly) const;

    /// What stands in for one body of the occurrence, by the outermost assembly that replaces it; empty when none does.
    RSeRef<AmRxOverrideBody> FindEffectiveBody(const RDxPassiveOccPath& path, std::uint32_t bodyId) const;

    /// Null when no feature of this assembly touches that body of the occurrence.
    const AmRxParticipant* FindParticipant(const RDxPassiveOccPath& path, std::uint32_t bodyId, EPathMatch match) const;

    /// What a positional representation moves at or below `scope`, oldest first.
    RSeVector<AmRxPositionOverride> GetPositionOverridesOfPR(const UTxGUID& pr, const RDxPassiveOccPath& scope) const;

    /// Where the representation puts the occurrence within its own assembly. False, and `transform` stays as it is,
    /// when it leaves the occurrence alone.
    bool GetOverrideTransform(const RDxPassiveOccPath& path, std::uint32_t key, const UTxGUID& pr,
                              OxGeMatrix3d& transform) const;

    // Authoring.
    void AddSubAssembly(std::uint32_t occurrenceId, const AmRxAssembly& sub) { subAssemblies_[occurrenceId] = &sub; }

    /// Answers the occurrence's overrider, which is made when it is new.
    RSeRef<AmRxBodyOverrider> AddBodyOverrider(const RDxPassiveOccPath& path);
    void AddPositionOverride(const UTxGUID& pr, const AmRxPositionOverride& moved, const OxGeMatrix3d& transform);

private:
    using Ids = std::span<const std::uint32_t>;

    struct PathOrder {
        bool operator()(Ids a, Ids b) const { return std::ranges::lexicographical_compare(a, b); }
    };

    RSeRef<AmRxBodyOverrider> FindOverrider(Ids path, bool includeInner, bool activeOnly) const;

    /// Moves one level down: the sub-assembly that holds the rest of `path`, or null at the end.
    const AmRxAssembly* Descend(Ids& path) const;

    std::unordered_map<std::uint32_t, const AmRxAssembly*> subAssemblies_;
    RSeVector<RSeRef<AmRxBodyOverrider>> overriders_;
    std::map<Ids, RSeRef<AmRxBodyOverrider>, PathOrder> overriderByPath_;  // Each key views its overrider's path.
    std::map<UTxGUID, std::vector<AmRxPositionOverride>> movedByPR_;
    std::map<std::tuple<UTxGUID, RDxPassiveOccPath, std::uint32_t>, OxGeMatrix3d, std::less<>> positions_;
};

namespace AmRx {

/// The data of the assembly that the store holds; empty for the store of any other document.
RSeRef<AmRxAssembly> GetAssembly(const RSeDatabase& database);

}  // namespace AmRx
