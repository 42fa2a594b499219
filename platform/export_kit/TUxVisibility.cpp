/*
 * Decides visibility from a node's own flag and, where one applies, a design view that can
 * override it. IsEntityVisible tests one node in one occurrence, whereas SceneNodeIsVisible climbs
 * from a scene node through its parents and stops at the first hidden one. Both leave the decision
 * on a single node to IsVisibleIn.
 */
#include "export_kit/TUxVisibility.h"

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"

namespace TUxVlkUtils {
namespace {

// A missing model node counts as visible, so a scene node that shows none does not hide what is
// below it. A view without an entry for the node leaves the decision to the node's own flag.
bool IsVisibleIn(RSeRef<FWxDesignView> view, FWxDesignView::Occurrences path, RSeRef<RDxNode> node) {
    if (!node) return true;
    return view ? view->FindVisibility(path, node).value_or(node->IsVisible()) : node->IsVisible();
}

}  // namespace

bool IsEntityVisible(const FWxSceneDoc* document, const RDxPassiveOccPath& path, const RSeRefBase& entity,
                     TUxViewTypeEnum viewType, bool isRootDocument) {
    RDxOccurrencePath occurrences;
    if (document == nullptr || !entity || !path.Resolve(document->GetComponent(), occurrences)) return false;

    const auto sceneNode = RSeNarrow<SMxSceneNode>(entity);
    const bool viewCounts = isRootDocument && viewType == TUxViewTypeEnum::kActiveView;
    return IsVisibleIn(viewCounts ? ShownDesignView(document) : RSeRef<FWxDesignView>{}, occurrences,
                       sceneNode ? sceneNode->GetModelNode() : RSeNarrow<RDxNode>(entity));
}

bool SceneNodeIsVisible(RSeRef<SMxSceneNode> node) {
    if (!node) return false;
    // The view is fetched once, before the loop moves `node` up to its parents.
    const auto view = ShownDesignView(SVxDocUtil::DocumentOf(node));
    for (; node; node = node->GetParent()) {
        if (!IsVisibleIn(view, {}, node->GetModelNode())) return false;
    }
    return true;
}

}  // namespace TUxVlkUtils
