#pragma once

#include "host/geometry/OxGeBoundBox3d.h"

// The box arithmetic of `VelkorAssembly::ComputeWorkGeometryExtents`.

/// An empty `source` changes nothing.
inline void ExtendBoundingBox(OxGeBoundBox3d& target, const OxGeBoundBox3d& source) { target.extend(source); }

/// Raises the maximum of each flat axis by the extent of the first axis that is not flat. An empty box becomes the
/// point at the origin.
void InflateDegenerateBox(OxGeBoundBox3d& box);
