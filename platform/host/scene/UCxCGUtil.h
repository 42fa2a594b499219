#pragma once

#include "host/document/RDxComponent.h"
#include "host/geometry/OxGeBoundBox3d.h"

/// Measures what the host draws.
class UCxCGUtil {
public:
    static const UCxCGUtil& Get();

    /// Around the solids and surfaces of a part, or the beads of a weld component; empty when there are none.
    OxGeBoundBox3d GetPartBoundingBox(RSeRef<RDxComponent> part) const;
};
