#pragma once

#include <string>
#include <vector>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxMeshFeature.h"

namespace samples {

/// A closed mesh of four triangles: the corner of a cube with edges of `size`, cut off through its three neighbours.
RDxMeshBody::Content Tetrahedron(float size, const GRxPoint3f& corner = {});

/// A closed mesh of twelve outward triangles over the eight corners of a cube with edges of `size` from the origin.
/// Corner i lies on the far side in x when bit 0 of i is set, in y for bit 1, in z for bit 2. Faces: -x, +x, -y, +y,
/// -z, +z; two triangles each.
RDxMeshBody::Content Cube(float size);

/// Adds a mesh feature with one body for each of `bodies`. It shows their colours when one of them has any.
RSeRef<RDxMeshFeature> AddMeshFeature(FWxSceneDoc& part, std::wstring name, std::vector<RDxMeshBody::Content> bodies);

}  // namespace samples
