/*
 * Sets up an assembly definition, answers index-based queries from its finished lists and computes
 * its change key. Constructing a root also resets the state that the whole walk shares, so it has
 * to come before the definitions below it. The change key reads the children and all three
 * override lists, and is therefore meaningful only once they are complete.
 */
#include "structure/assembly/VelkorAssembly.h"

#include <tuple>
#include <utility>

#include "kvx/api/Exceptions.h"
#include "producer/core/ChangeKeyUtil.h"
#include "structure/assembly/WalkState.h"

namespace {

/// In the order of their paths; of several overrides of one path, only the first.
template <typename Value, typename AppendValue>
void AppendOverrides(KVX::UTF8String& key, const std::vector<std::pair<KVX::IdSet, Value>>& overrides,
                     AppendValue appendValue) {
    std::map<KVX::IdSet, Value> byPath;
    // `insert` leaves an existing key alone: (p, true) followed by (p, false) contributes p with
    // true.
    for (const auto& entry : overrides) byPath.insert(entry);
    for (const auto& [path, value] : byPath) {
        ChangeKeyUtil::AppendIdSet(key, path);
        appendValue(key, value);
    }
}

}  // namespace

VelkorAssembly::VelkorAssembly(const KVX::UTF16String& fullName, AMxAssmDoc& document,
                               const KVX::EventManager* eventManager, std::shared_ptr<SharedNameMap> sharedNameMap,
                               bool isRoot, bool overridden)
    : VelkorComponent(&document, fullName, /*holdsDocumentBodies=*/!overridden),
      eventManager_(eventManager),
      sharedNameMap_(std::move(sharedNameMap)),
      isRoot_(isRoot) {
    // A second root made during a walk would switch the root document and reset the component
    // names under the definitions still being built.
    if (isRoot) {
        SetRootAssembly(document);
        ResetComponentNames();
    }
}

KVX::AssemblyChildId VelkorAssembly::Child(std::size_t index) const {
    if (index >= children_.size()) throw KVX::GeneralException("Invalid index to child of VelkorAssembly.");
    return children_[index];
}

void VelkorAssembly::VisibilityOverride(std::size_t index, KVX::IdSet& path, bool& visible) const {
    std::tie(path, visible) = visibilityOverrides_.at(index);
}

void VelkorAssembly::StyleOverride(std::size_t index, KVX::IdSet& path, KVX::IdSet& styles) const {
    std::tie(path, styles) = styleOverrides_.at(index);
}

void VelkorAssembly::TransformOverride(std::size_t index, KVX::IdSet& path, KVX::Matrix3d& transform) const {
    // An index out of range leaves both outputs as they were, whereas the visibility and style
    // getters throw through `at`.
    if (index < transformOverrides_.size()) std::tie(path, transform) = transformOverrides_[index];
}

KVX::IsValueSpecifiedEnum VelkorAssembly::ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) {
    // For version 1 nothing is appended and the result is unspecified, yet Seal still runs.
    const bool hasKey = version != KVX::SnapshotVersionEnum::kVersion1;
    if (hasKey) {
        CreateSketchStyles();
        ChangeKeyUtil::AppendComponentKey(this, key, version);
        ChangeKeyUtil::AppendULong(key, ChildCount());
        // Sorting the ids keeps the key the same when the same children were added in another
        // order.
        ChangeKeyUtil::AppendSortedChildIds(key, this);
        AppendOverrides(key, visibilityOverrides_, ChangeKeyUtil::AppendBool);
        AppendOverrides(key, styleOverrides_, ChangeKeyUtil::AppendIdSet);
        AppendOverrides(key, transformOverrides_, ChangeKeyUtil::AppendMatrix);
    }
    ChangeKeyUtil::Seal(this, key, version);
    return KVX::SpecifiedIf(hasKey);
}
