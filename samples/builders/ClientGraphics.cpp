#include "builders/ClientGraphics.h"

#include <memory>
#include <utility>

#include "host/document/RDxPart.h"
#include "host/scene/PMxPartNode.h"
#include "host/scene/SMxColorPrimAttr.h"
#include "host/scene/SMxDisplayList.h"

namespace samples {
namespace {

/// The node that holds the document's collections: the root in an assembly, and a part node below it in a part.
RSeRef<SMxSceneNode> HolderOfCollections(FWxSceneDoc& document) {
    const bool isPart = RSeNarrow<RDxPart>(document.GetComponent()).HasTarget();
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

ClientGraphicsBuilder::ClientGraphicsBuilder(FWxSceneDoc& document, std::wstring featureName) {
    const auto graphics = document.NewSceneNode<SMxCustomGraphicsNode>(NewCollection(document, std::move(featureName)));
    group_ = document.NewSceneNode<SMxCustomGraphicsGroupDLNode>(graphics);
    group_->SetDisplayList(document.GetRSeDb().New<SMxDisplayList>());
}

ClientGraphicsBuilder ClientGraphicsBuilder::Add(SMxDisplayListIndexedMesh::Content mesh) const {
    return AddItem(group_->Database()->New<SMxDisplayListIndexedMesh>(std::move(mesh)));
}

ClientGraphicsBuilder ClientGraphicsBuilder::Add(SMxDisplayListIndexedMesh::Content mesh,
                                                 const GRxMaterial& material) const {
    const auto item = group_->Database()->New<SMxDisplayListIndexedMesh>(std::move(mesh));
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
