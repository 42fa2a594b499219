#pragma once

#include "host/document/RDxGeometry3.h"
#include "host/geometry/OxGeBoundBox3d.h"

/// The box of what work geometry of an assembly is constrained to: the occurrences of its constraints or, for a
/// constraint without one, the work features. It is empty when they give nothing, and flat only when it is one point.
OxGeBoundBox3d ComputeWorkGeometryExtents(RSeRef<RDxGeometry3> geometry);

/// An empty `source` changes nothing.
inline void ExtendBoundingBox(OxGeBoundBox3d& target, const OxGeBoundBox3d& source) { target.extend(source); }

/// Raises the maximum of each flat axis by the extent of the first axis that is not flat. An empty box becomes the
/// point at the origin.
void InflateDegenerateBox(OxGeBoundBox3d& box);
