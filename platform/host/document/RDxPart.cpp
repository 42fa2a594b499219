/*
 * Filters the mesh bodies of the whole fragment, so the part must already be in one.
 */
#include "host/document/RDxPart.h"

#include "host/document/RDxFragment.h"
#include "host/document/RDxMeshBody.h"

RSeVector<RSeRef<RDxMeshBody>> RDxPart::GetMeshBodies() const {
    auto bodies = GetFragment()->GetNodes<RDxMeshBody>();
    std::erase_if(bodies, [](const auto& body) { return body->IsExcluded(); });
    return bodies;
}
