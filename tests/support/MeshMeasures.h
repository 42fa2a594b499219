#pragma once

#include "kvx/api/IPolygonMesh.h"

/// What a mesh of triangles encloses, with its transform applied.
struct MeshMeasures {
    /// Every edge is used as often in one direction as in the other. Edges are compared by vertex index, so a mesh
    /// whose faces only touch is open.
    bool closed = false;
    /// Positive when the triangles face outwards.
    double volume = 0;
    double area = 0;
};

MeshMeasures Measure(const KVX::IPolygonMesh& mesh);
