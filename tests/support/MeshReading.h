#pragma once

#include <cstdint>
#include <vector>

#include "kvx/api/IPolygonMesh.h"
#include "kvx/api/IdSet.h"

// A mesh's polygons as plain lists, in polygon order.

using IndexList = std::vector<std::uint32_t>;

/// One index list of each polygon: `IndicesOf(mesh, &KVX::IPolygon::NormalIndices)`.
std::vector<IndexList> IndicesOf(const KVX::IPolygonMesh& mesh, KVX::IPolygon::Indices (KVX::IPolygon::*list)() const);

/// The style set that each polygon names; an empty one where it names none.
std::vector<KVX::IdSet> PolygonStylesOf(const KVX::IPolygonMesh& mesh);

/// The face that each polygon is tagged with. Throws unless the tags name the polygons in order.
IndexList FaceTagsOf(KVX::IPolygonMesh& mesh);
