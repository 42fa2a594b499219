#include "producer/core/RunRegistries.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "producer/core/Lookup.h"

namespace {

// Paths are filed under their last two ids: the last alone is a body's, which every occurrence of its part shares.
constexpr std::size_t kKeyLength = 2;

std::unordered_map<KVX::IdSet, std::vector<PathEntry>> gPathRegistry;
std::unordered_map<KVX::UTF8String, KVX::UTF8String> gComponentFileIds;
std::vector<KVX::UnitTypeEnum> gDocumentLengthUnits;

struct InstanceRecord {
    KVX::UTF8String id;
    const KVX::UTF8String* assemblyId;  // Both into gDefinitionIds, which holds each id once.
    const KVX::UTF8String* componentId;
};
using InstanceRecords = std::unordered_map<RSeRef<RDxComponentInstance>, InstanceRecord>;

std::unordered_set<KVX::UTF8String> gDefinitionIds;
InstanceRecords gInstanceIdByOccurrence;                               // The first instance of each occurrence.
std::unordered_map<KVX::UTF8String, InstanceRecords> gLaterInstances;  // Any other, by the id of its assembly.

const InstanceRecord* FindIn(const InstanceRecords& records, RSeRef<RDxComponentInstance> occurrence) {
    const auto found = records.find(occurrence);
    return found != records.end() ? &found->second : nullptr;
}

const InstanceRecord* FindInstance(RSeRef<RDxComponentInstance> occurrence, const KVX::UTF8String& assemblyId) {
    const InstanceRecord* first = FindIn(gInstanceIdByOccurrence, occurrence);
    if (first == nullptr || assemblyId.IsEmpty() || *first->assemblyId == assemblyId) return first;
    const auto later = gLaterInstances.find(assemblyId);
    return later != gLaterInstances.end() ? FindIn(later->second, occurrence) : nullptr;
}

KVX::IdSet KeyOf(const KVX::IdSet& path, std::size_t length) {
    KVX::IdSet key;
    for (std::size_t i = path.Size() - length; i < path.Size(); ++i) key.AddWithoutUniquenessCheck(path.At(i));
    return key;
}

}  // namespace

void RegisterPathEntry(const KVX::IdSet& path, const KVX::UTF8String& value) {
    if (!path.IsEmpty()) gPathRegistry[KeyOf(path, std::min(path.Size(), kKeyLength))].push_back({path, value});
}

bool FindPathEntry(const KVX::IdSet& path, PathEntry& found) {
    for (std::size_t length = 1; length <= std::min(path.Size(), kKeyLength); ++length) {
        const auto entries = gPathRegistry.find(KeyOf(path, length));
        if (entries == gPathRegistry.end()) continue;
        for (const PathEntry& entry : entries->second) {
            if (entry.path.Size() > found.path.Size() && IdSetEndsWith(path, entry.path)) found = entry;
        }
    }
    return !found.path.IsEmpty();
}

bool IdSetEndsWith(const KVX::IdSet& whole, const KVX::IdSet& tail) {
    return whole.Size() >= tail.Size() &&
           std::equal(tail.begin(), tail.end(), whole.end() - (tail.end() - tail.begin()));
}

void ClearPathRegistry() { gPathRegistry.clear(); }

void SetComponentFileId(const KVX::UTF8String& componentId, const KVX::UTF8String& fileId) {
    gComponentFileIds.insert_or_assign(componentId, fileId);
}

bool FindComponentFileId(const KVX::UTF8String& componentId, KVX::UTF8String& fileId) {
    return Lookup(gComponentFileIds, componentId, fileId);
}

void ClearComponentFileIds() { gComponentFileIds.clear(); }

void PushDocumentLengthUnit(KVX::UnitTypeEnum unit) {
    if (unit != KVX::UnitTypeEnum::kNone) gDocumentLengthUnits.push_back(unit);
}

std::span<const KVX::UnitTypeEnum> DocumentLengthUnits() { return gDocumentLengthUnits; }

void ClearDocumentLengthUnits() { gDocumentLengthUnits.clear(); }

void RecordInstanceId(RSeRef<RDxComponentInstance> occurrence, KVX::UTF8String instanceId,
                      const KVX::UTF8String& assemblyId, const KVX::UTF8String& componentId) {
    InstanceRecord record{.id = std::move(instanceId),
                          .assemblyId = &*gDefinitionIds.insert(assemblyId).first,
                          .componentId = &*gDefinitionIds.insert(componentId).first};
    if (gInstanceIdByOccurrence.contains(occurrence)) {
        gLaterInstances[assemblyId].try_emplace(occurrence, std::move(record));
    } else {
        gInstanceIdByOccurrence.emplace(occurrence, std::move(record));
    }
}

void ClearInstanceIds() {
    // Assigning, unlike clearing, also gives back the buckets of a large run.
    gInstanceIdByOccurrence = InstanceRecords();
    gLaterInstances.clear();
    gDefinitionIds.clear();
}

std::optional<KVX::UTF8String> FollowOccurrences(RDxOccurrencePath::Span path, KVX::IdSet& ids,
                                                 const KVX::UTF8String& assemblyId) {
    const KVX::UTF8String* definitionId = &assemblyId;
    for (const auto& occurrence : path) {
        const InstanceRecord* instance = FindInstance(occurrence, *definitionId);
        if (instance == nullptr) return std::nullopt;
        ids.AddWithUniquenessCheck(instance->id);
        definitionId = instance->componentId;
    }
    return *definitionId;
}

bool OccurrencePathToIds(const RDxOccurrencePath& path, KVX::IdSet& ids, const KVX::UTF8String& assemblyId) {
    return !gInstanceIdByOccurrence.empty() && FollowOccurrences(path, ids, assemblyId).has_value();
}
