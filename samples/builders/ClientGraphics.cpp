/*
 * Builds triangle meshes and hangs them in a document's client graphics tree. Constructing a
 * builder finds or makes the node that holds collections, then adds a collection, a graphics node
 * and a group with an empty display list. Both Add methods create a mesh in the group's database
 * and pass it to AddItem, which appends it to that list. Copies of a builder share one group, so
 * chained calls all change the same graphics.
 */
#include "builders/ClientGraphics.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "host/document/RDxPart.h"
#include "host/geometry/OxGeVector3d.h"
#include "host/scene/PMxPartNode.h"
#include "host/scene/SMxColorPrimAttr.h"
#include "host/scene/SMxDisplayList.h"

namespace samples {
namespace {

/// The node that holds the document's collections: the root in an assembly, and a part node below it in a part.
RSeRef<SMxSceneNode> HolderOfCollections(FWxSceneDoc& document) {
    const bool isPart = RSeNarrow<RDxPart>(document.GetComponent()).HasTarget();
    // The first call for a document makes the root, and later calls reuse it. In a part, the part
    // node is made in the same step, because the front() below takes the root's first child for
    // it.
    if (!document.GetClientGraphicsRoot()) {
        document.SetClientGraphicsRoot(document.NewSceneNode<SMxSceneNode>({}));
        if (isPart) document.NewSceneNode<PMxPartNode>(document.GetClientGraphicsRoot());
    }
    const RSeRef<SMxSceneNode> root = document.GetClientGraphicsRoot();
    return isPart ? root->GetChildren().front() : root;
}

RSeRef<SMxSceneNode> NewCollection(FWxSceneDoc& document, std::wstring featureName) {
    const RSeRef<SMxSceneNode> holder = HolderOfCollections(document);
    if (featureName.empty()) return document.NewSceneNode<SMxClientGraphicsCollectionNode>(holder);
    return document.NewSceneNode<UCxClientFeatureNode>(holder, document.NewNode<RDxNode>(std::move(featureName)));
}

}  // namespace

SMxDisplayListIndexedMesh::Content UnitTriangle() {
    return {.coordinates = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .coordinateIndices = {0, 1, 2}};
}

SMxDisplayListIndexedMesh::Content TriangleList(const RDxMeshBody::Content& shape, ListNormals normals) {
    const auto at = [&](std::size_t vertex) {
        const GRxPoint3f& point = shape.vertices.at(vertex);
        return OxGeVector3d(point.x, point.y, point.z);
    };
    RSeVector<GRxVector3f> units;
    const auto add = [&](const OxGeVector3d& direction) {
        // Directions stay in double precision until they have unit length, and are narrowed to
        // float just for storage.
        const OxGeVector3d unit = direction.normal();
        units.push_back({static_cast<float>(unit.x), static_cast<float>(unit.y), static_cast<float>(unit.z)});
    };

    if (normals == ListNormals::kPerVertex) {
        // The centre is the mean of the vertices. For a cube of size 2 it is (1, 1, 1), so the
        // vertex at the origin gets the direction (-1, -1, -1), or about -0.577 on each axis once
        // normalised.
        OxGeVector3d centre;
        for (std::size_t vertex = 0; vertex < shape.vertices.size(); ++vertex) centre += at(vertex);
        centre = centre / static_cast<double>(shape.vertices.size());
        for (std::size_t vertex = 0; vertex < shape.vertices.size(); ++vertex) add(at(vertex) - centre);
    } else {
        // Testing corner + 2 keeps an empty list out of the loop and skips an incomplete last
        // triple: with 7 indices, the triangles at 0 and 3 are used and index 6 is ignored.
        for (std::size_t corner = 0; corner + 2 < shape.indices.size(); corner += 3) {
            const OxGeVector3d first = at(shape.indices[corner]);
            // The winding decides the side: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), so corners
            // must run counterclockwise when seen from outside.
            add((at(shape.indices[corner + 1]) - first).crossProduct(at(shape.indices[corner + 2]) - first));
        }
    }
    return {.coordinates = SMxCoordinateSet(shape.vertices),
            .coordinateIndices = SMxIndexSet(shape.indices),
            .normals = SMxNormalSet(std::move(units))};
}

ClientGraphicsBuilder::ClientGraphicsBuilder(FWxSceneDoc& document, std::wstring featureName) {
    const auto graphics = document.NewSceneNode<SMxCustomGraphicsNode>(NewCollection(document, std::move(featureName)));
    group_ = document.NewSceneNode<SMxCustomGraphicsGroupDLNode>(graphics);
    // AddItem dereferences the group's display list, so the group gets one before any item can be
    // added.
    group_->SetDisplayList(document.GetRSeDb().New<SMxDisplayList>());
}

ClientGraphicsBuilder ClientGraphicsBuilder::Add(SMxDisplayListIndexedMesh::Content mesh) const {
    return AddItem(group_->Database()->New<SMxDisplayListIndexedMesh>(std::move(mesh)));
}

ClientGraphicsBuilder ClientGraphicsBuilder::Add(SMxDisplayListIndexedMesh::Content mesh,
                                                 const GRxMaterial& material) const {
    const auto item = group_->Database()->New<SMxDisplayListIndexedMesh>(std::move(mesh));
    // The material goes on the mesh item and not on the group, so other items keep their own look.
    item->GetAttributes(/*create=*/true)->Push(std::make_shared<SMxColorMaterialPrimAttr>(material));
    return AddItem(item);
}

ClientGraphicsBuilder ClientGraphicsBuilder::AddItem(RSeRef<SMxDisplayListItem> item) const {
    group_->GetDisplayList()->Add(item);
    return *this;
}

ClientGraphicsBuilder ClientGraphicsBuilder::Style(std::wstring name) const {
    group_->SetRenderStyleName(std::move(name));
    return *this;
}

ClientGraphicsBuilder ClientGraphicsBuilder::Place(const OxGeMatrix3d& transform) const {
    group_->SetTransform(transform);
    return *this;
}

ClientGraphicsBuilder ClientGraphicsBuilder::Hide() const {
    group_->SetVisible(false);
    return *this;
}

}  // namespace samples
