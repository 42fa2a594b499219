/*
 * Collects the bodies to show for a component, choosing by its type.
 */
#include "host/assembly/RDxWeldComponent.h"

#include <vector>

#include "host/document/RDxFragment.h"
#include "host/document/RDxPart.h"
#include "host/store/RSeMetaType.h"

RSeVector<RSeRef<RDxBody>> BodiesOf(RSeRef<RDxComponent> component) {
    // Beads are returned unfiltered, whereas a part's bodies lose the excluded and construction
    // ones below.
    if (const auto welds = RSeNarrow<RDxWeldComponent>(component)) return welds->GetBeads();
    if (!RSeNarrow<RDxPart>(component)) return {};
    auto bodies = component->GetFragment()->GetNodes<RDxBody>();
    // Shrinks the local list only; the nodes themselves stay in the fragment.
    std::erase_if(bodies, [](const auto& body) {
        return body->IsExcluded() || body->GetKind() == RDxBody::EKind::kConstruction;
    });
    return bodies;
}
