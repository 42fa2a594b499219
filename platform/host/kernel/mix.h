#pragma once

#include "host/geometry/OxGeBoundBox3d.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/kernel/MIxBODY.h"

/// The host's modelling calls on kernel bodies. An empty handle counts as an empty body.
namespace mix {

/// Whether the entity is a body of edges without faces.
bool is_WireBody(const MIxENTITY& entity);

/// Whether the body has faces and each of its edges lies between exactly two of them.
bool is_solid_body_comprehensive_test(const MIxBODY& body);

/// Changes the body in place.
void transform_body(const OxGeMatrix3d& matrix, const MIxBODY& body);

/// Measured on the finest facets.
double body_area(const MIxBODY& body);

/// Measured on the finest facets; 0 unless the body is solid.
double body_volume(const MIxBODY& body);

/// Holds the vertices and the finest facets; empty for an empty body.
OxGeBoundBox3d body_box(const MIxBODY& body);

}  // namespace mix
