#pragma once

#include <string>

#include "host/assets/GRxMaterial.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxMeshBody.h"
#include "host/scene/SMxClientGraphicsNodes.h"
#include "host/scene/SMxDisplayListIndexedMesh.h"

namespace samples {

/// One triangle in the XY plane, with its right angle at the origin.
SMxDisplayListIndexedMesh::Content UnitTriangle();

/// What the normals of an item that indexes none belong to.
enum class ListNormals { kPerVertex, kPerTriangle };

/// The triangles of a mesh body's shape as a list, with unit normals and no normal indices: for each vertex one that
/// points away from the centre of the vertices, or for each triangle one that stands outwards on it.
SMxDisplayListIndexedMesh::Content TriangleList(const RDxMeshBody::Content& shape, ListNormals normals);

/// A handle to one group of graphics that an add-in draws in a part or an assembly.
class ClientGraphicsBuilder {
public:
    /// Adds an empty group in a collection of its own. With a name, the collection draws a feature of that name.
    explicit ClientGraphicsBuilder(FWxSceneDoc& document, std::wstring featureName = {});

    ClientGraphicsBuilder Add(SMxDisplayListIndexedMesh::Content mesh) const;

    /// The mesh is shaded with a material of its own.
    ClientGraphicsBuilder Add(SMxDisplayListIndexedMesh::Content mesh, const GRxMaterial& material) const;

    /// An item of any kind.
    ClientGraphicsBuilder AddItem(RSeRef<SMxDisplayListItem> item) const;

    ClientGraphicsBuilder Style(std::wstring name) const;
    ClientGraphicsBuilder Place(const OxGeMatrix3d& transform) const;
    ClientGraphicsBuilder Hide() const;

    RSeRef<SMxCustomGraphicsGroupDLNode> Group() const { return group_; }

private:
    RSeRef<SMxCustomGraphicsGroupDLNode> group_;
};

}  // namespace samples
