/*
 * Checks an occurrence path and multiplies the placements along it into one transform. Each prefix
 * of the path contributes the placement of its last occurrence, for which the enclosing assemblies
 * are asked from the outermost inwards.
 */
#include "host/assembly/RDxOccurrencePath.h"

#include <algorithm>

#include "host/assembly/RDxAssembly.h"

namespace {

/// Places the last occurrence in its own assembly, as the assemblies on the path have it.
OxGeMatrix3d OverriddenTransform(RDxOccurrencePath::Span path) {
    const RSeRef<RDxComponentInstance> occurrence = path.back();
    // For a path A, B, C this asks A's owner with parents {A, B}, then B's owner with {B}; the
    // first override found wins.
    for (auto parents = path.first(path.size() - 1); !parents.empty(); parents = parents.subspan(1)) {
        const RDxAssembly& assembly = *parents.front()->GetOwner();
        OxGeMatrix3d transform;
        if (assembly.GetData()->GetOverrideTransform(RDxPassiveOccPath(parents), occurrence->GetId(),
                                                     assembly.GetActivePRId(), transform)) {
            return transform;
        }
    }
    // Also reached for a path of one; GetTransform applies the override of the occurrence's own
    // assembly.
    return occurrence->GetTransform();
}

}  // namespace

bool RDxOccurrencePath::IsValid() const {
    return !IsEmpty() && std::ranges::all_of(occurrences_, [](const auto& occurrence) {
        return occurrence->GetComponent() && !occurrence->IsSuppressed();
    });
}

OxGeMatrix3d RDxOccurrencePath::EffectiveTransform() const {
    OxGeMatrix3d net;
    // Starts at 1 because OverriddenTransform needs a last occurrence. Three occurrences give T1 *
    // T2 * T3.
    for (std::size_t size = 1; size <= Size(); ++size) net.postMultBy(OverriddenTransform(Span(*this).first(size)));
    return net;
}
