#pragma once

#include <string>
#include <vector>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxMeshFeature.h"

namespace samples {

/// A closed mesh of four triangles: the corner of a cube with edges of `size`, cut off through its three neighbours.
RDxMeshBody::Content Tetrahedron(float size, const GRxPoint3f& corner = {});

/// Adds a mesh feature with one body for each of `bodies`. It shows their colours when one of them has any.
RSeRef<RDxMeshFeature> AddMeshFeature(FWxSceneDoc& part, std::wstring name, std::vector<RDxMeshBody::Content> bodies);

}  // namespace samples
