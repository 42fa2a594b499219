#pragma once

#include <cstdint>

#include "host/geometry/GRxPoint3f.h"
#include "host/geometry/GRxTexCoord2.h"
#include "host/geometry/GRxVector3f.h"
#include "host/store/RSeAllocator.h"

class OxGeMatrix3d;

namespace BRK {

/// The triangles of one face, no further from its surface than `tolerance`.
struct Facets {
    double tolerance = 0;
    RSeVector<GRxPoint3f> vertices;
    /// One per vertex.
    RSeVector<GRxVector3f> normals;
    /// Three per triangle, counter-clockwise as seen from outside.
    RSeVector<std::uint32_t> indices;
    /// One per vertex, or none.
    RSeVector<GRxTexCoord2> texCoords;

    /// The triangles keep facing outwards, also under a mirroring matrix.
    void TransformBy(const OxGeMatrix3d& matrix);
};

}  // namespace BRK
