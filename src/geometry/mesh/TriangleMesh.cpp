/*
 * Checks a polygon index against the count that the concrete mesh reports, and throws beyond it.
 */
#include "geometry/mesh/TriangleMesh.h"

#include <stdexcept>

void TriangleMesh::RequirePolygon(std::uint32_t index) const {
    if (index >= PolygonCount()) ThrowNoSuchPolygon();
}

void TriangleMesh::ThrowNoSuchPolygon() { throw std::out_of_range("The mesh has no such polygon."); }
