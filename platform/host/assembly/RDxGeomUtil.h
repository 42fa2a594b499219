#pragma once

#include "host/assembly/RDxAssyConstraint.h"
#include "host/store/RSeAllocator.h"

namespace RDxGeomUtil {

/// The constraints that position work geometry of an assembly, in the order in which they were made.
RSeVector<RSeRef<RDxAssyConstraint>> GetImplicitAssyConstraintsForWorkGeom(RSeRef<RDxGeometry3> geometry);

/// The original of a copy; empty for anything else, also for an empty handle.
RSeRef<RDxGeometry3> FindReferenceGeometryForCopy(RSeRef<RDxGeometry3> geometry);

}  // namespace RDxGeomUtil
