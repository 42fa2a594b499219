#pragma once

#include <cstdint>

#include "host/document/RDxNode.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/store/RSeAllocator.h"

class SMxDisplayList;

/// A node of the graph that draws a document. Most show one node of the model; others only hold children.
class SMxSceneNode : public RSeObject {
public:
    explicit SMxSceneNode(RSeRef<RDxNode> modelNode = {}) : modelNode_(modelNode) {}

    /// The id of the model node, or one that no model node of the document has.
    std::uint32_t GetId() const { return id_; }
    RSeRef<RDxNode> GetModelNode() const { return modelNode_; }

    RSeRef<SMxSceneNode> GetParent() const { return parent_; }
    const RSeVector<RSeRef<SMxSceneNode>>& GetChildren() const { return children_; }

    /// Places the node's content in its parent.
    const OxGeMatrix3d& GetTransform() const { return transform_; }

    /// Empty for a node that draws nothing itself.
    RSeRef<SMxDisplayList> GetDisplayList() const { return displayList_; }

    // Authoring.
    void SetTransform(const OxGeMatrix3d& transform) { transform_ = transform; }
    void SetDisplayList(RSeRef<SMxDisplayList> list) { displayList_ = list; }

private:
    friend class FWxSceneDoc;

    void Attach(RSeRef<SMxSceneNode> parent, std::uint32_t id);

    RSeRef<RDxNode> modelNode_;
    RSeRef<SMxSceneNode> parent_;
    RSeVector<RSeRef<SMxSceneNode>> children_;
    RSeRef<SMxDisplayList> displayList_;
    OxGeMatrix3d transform_;
    std::uint32_t id_ = 0;
};
