#pragma once

#include "host/document/RDxPart.h"
#include "host/geometry/OxGeBoundBox3d.h"

/// Measures what the host draws.
class UCxCGUtil {
public:
    static const UCxCGUtil& Get();

    /// Around the part's solid and surface bodies; empty when it has none.
    OxGeBoundBox3d GetPartBoundingBox(RSeRef<RDxPart> part) const;
};
