#pragma once

#include <cstddef>
#include <unordered_set>

#include "host/document/RDxNode.h"
#include "host/store/RSeAllocator.h"

/// Distinct nodes, in the order of their first insertion.
class RDxNodeSet {
public:
    /// False when the set holds the node already.
    bool Insert(RSeRef<RDxNode> node) {
        if (!members_.insert(node).second) return false;
        nodes_.push_back(node);
        return true;
    }

    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

private:
    RSeVector<RSeRef<RDxNode>> nodes_;
    std::unordered_set<RSeRef<RDxNode>> members_;
};
