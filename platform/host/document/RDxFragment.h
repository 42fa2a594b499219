#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/document/RDxNode.h"
#include "host/document/RDxNodeSet.h"
#include "host/store/RSeAllocator.h"
#include "host/store/RSeMetaType.h"

/// The nodes of one component and the graph of what is computed from what.
class RDxFragment {
public:
    using Nodes = std::span<const RSeRef<RDxNode>>;

    RDxFragment() = default;
    RDxFragment(const RDxFragment&) = delete;
    RDxFragment& operator=(const RDxFragment&) = delete;

    /// Empty for an unknown id, and for an excluded node unless `includeExcluded` is set.
    RSeRef<RDxNode> GetNode(std::uint32_t id, bool includeExcluded) const;

    /// The nodes of one class, in the order of their creation.
    template <typename T>
    RSeVector<RSeRef<T>> GetNodes() const {
        RSeVector<RSeRef<T>> found;
        for (const auto& node : nodes_) {
            if (const auto match = RSeNarrow<T>(node)) found.push_back(match);
        }
        return found;
    }

    /// What `node` is computed from, and what is computed from it, in the order the links were made.
    Nodes GetImmediateDependencies(RSeRef<RDxNode> node) const { return Linked(dependencies_, node); }
    Nodes GetImmediateDependents(RSeRef<RDxNode> node) const { return Linked(dependents_, node); }

    /// Add everything that can be reached from `node` in one direction to `found`, the nearest first.
    void GetAllDependencies(RSeRef<RDxNode> node, RDxNodeSet& found) const { Reach(dependencies_, node, found); }
    void GetAllDependents(RSeRef<RDxNode> node, RDxNodeSet& found) const { Reach(dependents_, node, found); }

    /// The nearest dependency of the given type; empty when there is none.
    RSeRef<RDxNode> GetImmediateTypePredecessor(RSeRef<RDxNode> node, const RSeMetaType& type) const;

    // Authoring.
    void Add(RSeRef<RDxNode> node);
    void AddDependency(RSeRef<RDxNode> node, RSeRef<RDxNode> dependency);

    /// An id that no node will get, for things that are numbered along with the nodes.
    std::uint32_t ReserveId();

private:
    using Links = std::unordered_map<RSeRef<RDxNode>, std::vector<RSeRef<RDxNode>>>;

    static Nodes Linked(const Links& links, RSeRef<RDxNode> node);
    static void Reach(const Links& links, RSeRef<RDxNode> start, RDxNodeSet& found);

    std::vector<RSeRef<RDxNode>> nodes_;  // By id - 1; empty where an id is reserved.
    Links dependencies_;
    Links dependents_;
};
