#pragma once

#include "host/store/UTxGUID.h"

class UFRxComponent;

namespace RDxOccurrenceUFRxUtil {

enum class RevisionScope { kOwnBodies = 1 };

/// Changes when, and only when, the shape of a body of the component's document does. `assembly` is the GUID of the
/// component when that is an assembly, else nil.
UTxGUID GeometryRevision(const UFRxComponent& component, RevisionScope scope, const UTxGUID& assembly);

}  // namespace RDxOccurrenceUFRxUtil
