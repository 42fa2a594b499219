/*
 * Collects scene nodes, outermost first, and combines their transforms.
 */
#include "host/scene/SMxScenePath.h"

SMxScenePath::SMxScenePath(std::initializer_list<RSeRef<SMxSceneNode>> nodes) {
    for (const auto& node : nodes) Push(node);
}

void SMxScenePath::Push(RSeRef<SMxSceneNode> node) {
    if (node) nodes_.push_back(node);
}

OxGeMatrix3d SMxScenePath::NetXform() const {
    OxGeMatrix3d net;
    // Each inner transform goes on the right: for nodes A and B the net is A * B, which applies
    // B's transform to a point first.
    for (const auto& node : nodes_) net.postMultBy(node->GetTransform());
    return net;
}
