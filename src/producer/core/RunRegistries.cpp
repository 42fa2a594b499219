/*
 * Holds process-wide tables that some calls fill and others read: values by id path, meshes beside
 * bodies, file ids of components, length units, and instance ids by occurrence. Nothing here ties
 * an entry to a run, so it stays until the matching Clear function is called. Paths are found
 * through the hashes of their tails. Occurrences are resolved step by step, the component id found
 * at one step naming the definition to search at the next.
 */
#include "producer/core/RunRegistries.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kvx/api/IndexedMap.h"
#include "producer/core/Lookup.h"

namespace {

// By the hash of the whole path: its end alone is the same for every occurrence of a part or a sub-assembly.
std::unordered_map<std::size_t, std::vector<PathEntry>> gPathRegistry;
std::unordered_map<KVX::UTF8String, KVX::UTF8String> gMeshesBesideBodies;  // By the body's id.
std::unordered_map<KVX::UTF8String, KVX::UTF8String> gComponentFileIds;
std::vector<KVX::UnitTypeEnum> gDocumentLengthUnits;

/// The instances of one assembly definition. Few are ever looked up, and the list builds no index until one is.
struct InstanceRecords {
    // Both views point into gRecordedIds, so a record must not be read once that pool has been
    // replaced.
    struct Instance {
        std::string_view id;
        std::string_view componentId;
    };

    // Entry n here belongs to `instances[n]`, so the two lists must grow together.
    KVX::IndexedList<RSeRef<RDxComponentInstance>> occurrences;
    std::vector<Instance> instances;
};

KVX::IndexedMap<KVX::UTF8String, InstanceRecords> gInstanceIdByOccurrence;  // By the id of the definition.
KVX::TextPool gRecordedIds;

/// The hash of the path's last id, of its last two, and so on up to that of the whole path.
std::vector<std::size_t> TailHashes(const KVX::IdSet& path) {
    constexpr std::size_t kMultiplier = 31;
    std::vector<std::size_t> hashes;
    std::size_t hash = 0;
    for (std::size_t i = path.Size(); i-- > 0;) {
        // For the path A, B, C this gives h(C), then h(C) * 31 + h(B), then that sum * 31 + h(A).
        // Overflow wraps, which is well defined for an unsigned type.
        hash = hash * kMultiplier + std::hash<KVX::UTF8String>{}(path.At(i));
        hashes.push_back(hash);
    }
    return hashes;
}

}  // namespace

void RegisterPathEntry(const KVX::IdSet& path, const KVX::UTF8String& value) {
    // An empty path has no hashes, and calling back() on an empty vector is undefined. A path
    // registered twice keeps both entries, of which FindPathEntry returns the first.
    if (!path.IsEmpty()) gPathRegistry[TailHashes(path).back()].push_back({path, value});
}

// The longest registered tail wins: with entries for C and for B, C, the path A, B, C finds the
// latter. Pass `found` with an empty path, since an entry must be longer than what it holds, and a
// path already there would make the result true.
bool FindPathEntry(const KVX::IdSet& path, PathEntry& found) {
    for (const std::size_t hash : TailHashes(path)) {
        const auto entries = gPathRegistry.find(hash);
        // A longer tail may be registered although this one is not, so the search goes on.
        if (entries == gPathRegistry.end()) continue;
        for (const PathEntry& entry : entries->second) {
            // The comparison of the ids themselves rejects entries that merely share the hash.
            if (entry.path.Size() > found.path.Size() && IdSetEndsWith(path, entry.path)) found = entry;
        }
    }
    return !found.path.IsEmpty();
}

bool IdSetEndsWith(const KVX::IdSet& whole, const KVX::IdSet& tail) {
    // The size test comes first, because otherwise the iterator could be moved to before the
    // beginning of `whole`. An empty tail matches everything.
    return whole.Size() >= tail.Size() &&
           std::equal(tail.begin(), tail.end(), whole.end() - (tail.end() - tail.begin()));
}

void ClearPathRegistry() { gPathRegistry.clear(); }

void RecordMeshBesideBody(const KVX::UTF8String& bodyId, const KVX::UTF8String& meshId) {
    gMeshesBesideBodies.insert_or_assign(bodyId, meshId);
}

// Swaps the last id for the mesh's: A, B, body becomes A, B, mesh. The result is empty for an
// empty path or a body without a recorded mesh.
KVX::IdSet PathToMeshBeside(const KVX::IdSet& bodyPath) {
    const KVX::UTF8String* meshId =
        bodyPath.IsEmpty() ? nullptr : Lookup(gMeshesBesideBodies, bodyPath.At(bodyPath.Size() - 1));
    if (meshId == nullptr) return {};
    KVX::IdSet meshPath;
    for (std::size_t i = 0; i + 1 < bodyPath.Size(); ++i) meshPath.AddWithoutUniquenessCheck(bodyPath.At(i));
    meshPath.AddWithoutUniquenessCheck(*meshId);
    return meshPath;
}

void ClearMeshesBesideBodies() { gMeshesBesideBodies.clear(); }

void SetComponentFileId(const KVX::UTF8String& componentId, const KVX::UTF8String& fileId) {
    gComponentFileIds.insert_or_assign(componentId, fileId);
}

bool FindComponentFileId(const KVX::UTF8String& componentId, KVX::UTF8String& fileId) {
    return Lookup(gComponentFileIds, componentId, fileId);
}

void ClearComponentFileIds() { gComponentFileIds.clear(); }

void PushDocumentLengthUnit(KVX::UnitTypeEnum unit) {
    // Documents without a unit leave no entry; repeated units are kept.
    if (unit != KVX::UnitTypeEnum::kNone) gDocumentLengthUnits.push_back(unit);
}

// The span looks into the vector itself, so a later push or clear can invalidate it.
std::span<const KVX::UnitTypeEnum> DocumentLengthUnits() { return gDocumentLengthUnits; }

void ClearDocumentLengthUnits() { gDocumentLengthUnits.clear(); }

void RecordInstanceId(RSeRef<RDxComponentInstance> occurrence, const KVX::UTF8String& instanceId,
                      const KVX::UTF8String& assemblyId, const KVX::UTF8String& componentId) {
    InstanceRecords& records = gInstanceIdByOccurrence.FindOrAdd(assemblyId).first;
    records.instances.push_back(
        {.id = gRecordedIds.Keep(KVX::ViewOf(instanceId)), .componentId = gRecordedIds.Keep(KVX::ViewOf(componentId))});
    // A repeated occurrence must take a place of its own too; skipping it would shift every later
    // position against `instances`.
    records.occurrences.AddWithoutUniquenessCheck(occurrence);
}

void ClearInstanceIds() {
    // The records go before the pool that their views point into.
    gInstanceIdByOccurrence.Clear();
    gRecordedIds = {};
}

// If the table of assembly T lists o1 as instance I1 of S, and that of S lists o2 as instance I2
// of P, then the path o1, o2 adds I1 and I2 to `ids` and returns P. An empty path returns
// `assemblyId`.
std::optional<KVX::UTF8String> FollowOccurrences(RDxOccurrencePath::Span path, KVX::IdSet& ids,
                                                 const KVX::UTF8String& assemblyId) {
    KVX::UTF8String definitionId = assemblyId;
    for (const auto& occurrence : path) {
        const InstanceRecords* records = gInstanceIdByOccurrence.Find(definitionId);
        const auto position = records != nullptr ? records->occurrences.Query(occurrence) : std::nullopt;
        // The ids found before the miss remain in `ids`.
        if (!position) return std::nullopt;
        ids.AddWithUniquenessCheck(KVX::UTF8String(records->instances[*position].id));
        definitionId = KVX::UTF8String(records->instances[*position].componentId);
    }
    return definitionId;
}

bool OccurrencePathToIds(const RDxOccurrencePath& path, KVX::IdSet& ids, const KVX::UTF8String& assemblyId) {
    // With nothing recorded even an empty path gives false; otherwise an empty path succeeds and
    // adds no ids.
    return !gInstanceIdByOccurrence.IsEmpty() && FollowOccurrences(path, ids, assemblyId).has_value();
}
