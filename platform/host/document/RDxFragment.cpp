/*
 * Stores nodes in a table by id and the dependency graph as two mirrored maps, one per direction.
 * A single breadth-first walk serves both directions, and its order is what makes the first match
 * of a type the nearest.
 */
#include "host/document/RDxFragment.h"

#include <algorithm>
#include <queue>
#include <unordered_set>

#include "host/store/RSeModelEdits.h"

RSeRef<RDxNode> RDxFragment::GetNode(std::uint32_t id, bool includeExcluded) const {
    if (id == 0 || id > nodes_.size()) return {};
    const RSeRef<RDxNode> node = nodes_[id - 1];
    return node && (includeExcluded || !node->IsExcluded()) ? node : RSeRef<RDxNode>{};
}

RSeRef<RDxNode> RDxFragment::GetImmediateTypePredecessor(RSeRef<RDxNode> node, const RSeMetaType& type) const {
    RDxNodeSet predecessors;
    GetAllDependencies(node, predecessors);
    const auto found = std::ranges::find_if(predecessors, [&](const auto& other) { return type.IsMetaBaseOf(other); });
    return found != predecessors.end() ? *found : RSeRef<RDxNode>{};
}

void RDxFragment::Add(RSeRef<RDxNode> node) {
    node->fragment_ = this;
    node->id_ = ReserveId();
    // `ReserveId` has just appended the empty slot for this id, so the last slot is the node's.
    nodes_.back() = node;
    RSe::NoteModelEdit();
}

void RDxFragment::AddDependency(RSeRef<RDxNode> node, RSeRef<RDxNode> dependency) {
    dependencies_[node].push_back(dependency);
    dependents_[dependency].push_back(node);
}

std::uint32_t RDxFragment::ReserveId() {
    // Slots are never removed, so no id is given twice: with four slots present, the next id is 5.
    nodes_.emplace_back();
    return static_cast<std::uint32_t>(nodes_.size());
}

RDxFragment::Nodes RDxFragment::Linked(const Links& links, RSeRef<RDxNode> node) {
    const auto found = links.find(node);
    // The span views the stored vector, so a later `AddDependency` on the same node can invalidate
    // it.
    return found != links.end() ? found->second : Nodes{};
}

void RDxFragment::Reach(const Links& links, RSeRef<RDxNode> start, RDxNodeSet& found) {
    // Marking the start as seen keeps it out of the result even when a cycle leads back to it.
    std::unordered_set<RSeRef<RDxNode>> seen{start};
    for (std::queue<RSeRef<RDxNode>> pending({start}); !pending.empty(); pending.pop()) {
        for (const auto& next : Linked(links, pending.front())) {
            if (!seen.insert(next).second) continue;
            found.Insert(next);
            pending.push(next);
        }
    }
}
