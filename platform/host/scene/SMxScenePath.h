#pragma once

#include <initializer_list>

#include "host/scene/SMxSceneNode.h"

/// Scene nodes from an outer one down to an inner one.
class SMxScenePath {
public:
    SMxScenePath() = default;
    SMxScenePath(std::initializer_list<RSeRef<SMxSceneNode>> nodes);

    /// Passes over an empty handle.
    void Push(RSeRef<SMxSceneNode> node);

    /// Empty for an empty path.
    RSeRef<SMxSceneNode> Last() const { return nodes_.empty() ? RSeRef<SMxSceneNode>{} : nodes_.back(); }

    /// Places the last node's content in the space around the first node.
    OxGeMatrix3d NetXform() const;

    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

private:
    RSeVector<RSeRef<SMxSceneNode>> nodes_;
};
