/*
 * Walks the host's dependency graph breadth first from one node, stopping at annotation points.
 */
#include "pmi/context/Dependencies.h"

#include <queue>

#include "host/annotation/DUx3daPoints.h"

std::unordered_set<RSeRef<RDxNode>> NearDependencies(RSeRef<RDxNode> node) {
    const RDxFragment& fragment = *node->GetFragment();
    std::unordered_set<RSeRef<RDxNode>> near;
    for (std::queue<RSeRef<RDxNode>> pending({node}); !pending.empty(); pending.pop()) {
        for (const auto& next : fragment.GetImmediateDependencies(pending.front())) {
            // The set also serves as the visited check, so shared dependencies and cycles are
            // expanded only once.
            if (next == node || !near.insert(next).second) continue;
            if (!RSeRefCast<DUx3daAnnoPoint>(next)) pending.push(next);
        }
    }
    return near;
}
