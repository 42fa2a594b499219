#pragma once

#include <string>
#include <utility>

#include "host/scene/SMxSceneNode.h"

/// Holds the graphics that one add-in has attached to a document. Its children are `SMxCustomGraphicsNode`s.
class SMxClientGraphicsCollectionNode : public SMxSceneNode {
public:
    using SMxSceneNode::SMxSceneNode;
};

/// A collection that draws an add-in's own feature of the model.
class UCxClientFeatureNode : public SMxClientGraphicsCollectionNode {
public:
    explicit UCxClientFeatureNode(RSeRef<RDxNode> feature) : SMxClientGraphicsCollectionNode(feature) {}

    /// Empty when the feature has been deleted.
    RSeRef<RDxNode> GetFeature() const { return GetModelNode(); }
};

/// One set of graphics within a collection. Its children are `SMxCustomGraphicsGroupDLNode`s.
class SMxCustomGraphicsNode : public SMxSceneNode {};

/// Draws a display list in one style.
class SMxCustomGraphicsGroupDLNode : public SMxSceneNode {
public:
    using SMxSceneNode::SMxSceneNode;

    bool GetVisible() const { return visible_; }

    /// Empty when the items bring their own looks.
    const std::wstring& GetRenderStyleName() const { return renderStyleName_; }

    // Authoring.
    void SetVisible(bool visible) { visible_ = visible; }
    void SetRenderStyleName(std::wstring name) { renderStyleName_ = std::move(name); }

private:
    bool visible_ = true;
    std::wstring renderStyleName_;
};
