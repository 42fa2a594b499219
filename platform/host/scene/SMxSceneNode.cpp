/*
 * Links a node and its parent in both directions; a root, whose parent is empty, sets only its own
 * side.
 */
#include "host/scene/SMxSceneNode.h"

void SMxSceneNode::Attach(RSeRef<SMxSceneNode> parent, std::uint32_t id) {
    parent_ = parent;
    id_ = id;
    if (parent) parent->children_.emplace_back(this);
}
