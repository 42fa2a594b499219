/*
 * Reduces an occurrence path to ids, and rebuilds it by looking up each id in the component that
 * the previous occurrence places.
 */
#include "host/assembly/RDxPassiveOccPath.h"

#include "host/document/RDxFragment.h"

RDxPassiveOccPath::RDxPassiveOccPath(RDxOccurrencePath::Span path) {
    ids_.reserve(path.size());
    for (const auto& occurrence : path) ids_.push_back(occurrence->GetId());
}

// On failure, the occurrences found so far stay on the path.
bool RDxPassiveOccPath::Resolve(RSeRef<RDxComponent> component, RDxOccurrencePath& path) const {
    for (const std::uint32_t id : ids_) {
        // Tested only when another id follows, so the last occurrence may lack its component.
        if (!component) return false;
        const auto node = component->GetFragment()->GetNode(id, /*includeExcluded=*/true);
        const auto occurrence = RSeNarrow<RDxComponentInstance>(node);
        if (!occurrence) return false;
        path.Push(occurrence);
        component = occurrence->GetComponent();
    }
    return true;
}
