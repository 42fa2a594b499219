#include "producer/core/RunRegistries.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace {

// Paths are filed under their last two ids: the last alone is a body's, which every occurrence of its part shares.
constexpr std::size_t kKeyLength = 2;

std::unordered_map<KVX::IdSet, std::vector<PathEntry>> gPathRegistry;
std::unordered_map<KVX::UTF8String, KVX::UTF8String> gComponentFileIds;
std::vector<KVX::UnitTypeEnum> gDocumentLengthUnits;
std::unordered_map<RSeRef<RDxComponentInstance>, KVX::UTF8String> gInstanceIdByOccurrence;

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
    const auto found = gComponentFileIds.find(componentId);
    if (found == gComponentFileIds.end()) return false;
    fileId = found->second;
    return true;
}

void ClearComponentFileIds() { gComponentFileIds.clear(); }

void PushDocumentLengthUnit(KVX::UnitTypeEnum unit) {
    if (unit != KVX::UnitTypeEnum::kNone) gDocumentLengthUnits.push_back(unit);
}

std::span<const KVX::UnitTypeEnum> DocumentLengthUnits() { return gDocumentLengthUnits; }

void ClearDocumentLengthUnits() { gDocumentLengthUnits.clear(); }

void RecordInstanceId(RSeRef<RDxComponentInstance> occurrence, const KVX::UTF8String& instanceId) {
    gInstanceIdByOccurrence.try_emplace(occurrence, instanceId);
}

const KVX::UTF8String* FindInstanceId(RSeRef<RDxComponentInstance> occurrence) {
    const auto found = gInstanceIdByOccurrence.find(occurrence);
    return found != gInstanceIdByOccurrence.end() ? &found->second : nullptr;
}

void ClearInstanceIds() { gInstanceIdByOccurrence.clear(); }

bool OccurrencePathToIds(const RDxOccurrencePath& path, KVX::IdSet& ids) {
    if (gInstanceIdByOccurrence.empty()) return false;
    for (const auto& occurrence : path) {
        const KVX::UTF8String* id = FindInstanceId(occurrence);
        if (id == nullptr) return false;
        ids.AddWithUniquenessCheck(*id);
    }
    return true;
}
