#include "export_kit/TUxSceneWalk.h"

#include "host/scene/UCxSceneNodeUtil.h"

namespace TUxVlkUtils {
namespace {

void Collect(RSeRef<SMxSceneNode> node, RSeVector<RSeRef<SMxSceneNode>>& nodes) {
    if (!node || (node->GetModelNode() && node->GetModelNode()->IsExcluded())) return;
    nodes.push_back(node);
    for (const RSeRef<SMxSceneNode>& child : node->GetChildren()) Collect(child, nodes);
}

}  // namespace

RSeVector<RSeRef<SMxSceneNode>> GetSceneNodes(const FWxSceneDoc* document) {
    RSeVector<RSeRef<SMxSceneNode>> nodes;
    Collect(UCxSceneNodeUtil::GetCompNodeOf(document), nodes);
    return nodes;
}

SMxScenePath GetScenePath(RSeRef<SMxSceneNode> node) {
    if (!node) return {};
    SMxScenePath path = GetScenePath(node->GetParent());
    path.Push(node);
    return path;
}

}  // namespace TUxVlkUtils
