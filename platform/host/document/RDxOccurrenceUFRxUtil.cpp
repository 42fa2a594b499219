/*
 * Derives a GUID from a seed name and the shape digests of a document's bodies, joined in order of
 * creation.
 */
#include "host/document/RDxOccurrenceUFRxUtil.h"

#include <string>

#include <fmt/xchar.h>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxBody.h"
#include "host/document/UFRxComponent.h"

UTxGUID RDxOccurrenceUFRxUtil::GeometryRevision(const UFRxComponent& component, RevisionScope /*scope*/,
                                                const UTxGUID& assembly) {
    std::wstring shapes = assembly.GetName();
    for (const auto& node : component.Document().GetFragment().GetNodes<RDxBody>()) {
        // Padding to 16 digits keeps the digests 1 and 23 apart from 12 and 3.
        for (const BODY* body : node->GetBodies()) shapes += fmt::format(L"{:016x}", body->ShapeDigest());
    }
    return UTxGUID::FromName(shapes);
}
