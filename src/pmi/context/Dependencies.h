#pragma once

#include <unordered_set>
#include <vector>

#include "host/document/RDxFragment.h"
#include "producer/core/RSeRefCast.h"

/// The nodes of class `T` that `node` is immediately computed from, in the host's order.
template <typename T>
std::vector<RSeRef<T>> ImmediateDependencies(RSeRef<RDxNode> node) {
    std::vector<RSeRef<T>> found;
    for (const auto& dependency : node->GetFragment()->GetImmediateDependencies(node)) {
        if (const auto match = RSeRefCast<T>(dependency)) found.push_back(match);
    }
    return found;
}

/// The first of the nodes that is of class `T`; empty when there is none.
template <typename T, typename Nodes>
RSeRef<T> FirstOfClass(const Nodes& nodes) {
    for (const auto& node : nodes) {
        if (const auto match = RSeRefCast<T>(node)) return match;
    }
    return {};
}

/// What `node` depends on, short of what another annotation points at: a point of another annotation is among it, but
/// what that point depends on only where `node` reaches it by another way.
std::unordered_set<RSeRef<RDxNode>> NearDependencies(RSeRef<RDxNode> node);
