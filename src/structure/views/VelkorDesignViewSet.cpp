/*
 * Creates view objects from a document's design views and later enters exported objects in them as
 * members. CreateViews fills the list that ApplyNodeOverrides goes through, so it has to run
 * first. For each view, the nodes from the object up to the part are asked for their changes,
 * which are folded into one visibility and a run of styles.
 */
#include "structure/views/VelkorDesignViewSet.h"

#include <memory>
#include <utility>
#include <vector>

#include "export_kit/TUxDesignViewUtils.h"
#include "export_kit/TUxVisibility.h"
#include "geometry/style/StyleCreation.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/scene/UCxSceneNodeUtil.h"
#include "producer/core/CurrentRun.h"
#include "structure/views/VelkorView.h"

namespace {

/// A view that is active takes the place of the one shown now, so what that one changes does not count.
bool IsShownAsModelled(const FWxSceneDoc* document, RSeRef<SMxSceneNode> node) {
    return TUxVlkUtils::IsEntityVisible(document, RDxPassiveOccPath(), node, TUxViewTypeEnum::kMasterView,
                                        /*isRootDocument=*/true);
}

}  // namespace

VelkorDesignViewSet::VelkorDesignViewSet(FWxSceneDoc* document, KVX::UTF8String partId)
    : document_(document), partId_(std::move(partId)), exportView_(document) {}

void VelkorDesignViewSet::CreateViews(std::vector<VelkorView*>& views) {
    if (document_ == nullptr || !document_->GetDesignViewManager()) return;
    for (const auto& designView : document_->GetDesignViewManager()->GetDesignViews()) {
        if (designView->IsSystem()) continue;
        // The master view has been activated by now, so the comparison is with the view that the
        // scope recorded before switching.
        const bool isActive = designView == exportView_.UsersDesignView();
        auto view = std::make_unique<VelkorView>(designView, partId_, isActive);
        view->CreateCamera();
        // The id is read before the move below empties `view`; ReportNodes looks the object up
        // again by it.
        views_.push_back({designView, view->Id()});
        views.push_back(&Register(std::move(view)));
    }
}

void VelkorDesignViewSet::ApplyNodeOverrides(RSeRef<SMxSceneNode> node, const KVX::IdSet& objectIdPath) const {
    const std::vector<RSeRef<SMxSceneNode>> nodes = NodesUpToThePart(node);
    for (const CreatedView& view : views_) ReportNodes(view, nodes, objectIdPath);
}

std::vector<RSeRef<SMxSceneNode>> VelkorDesignViewSet::NodesUpToThePart(RSeRef<SMxSceneNode> node) const {
    const RSeRef<SMxSceneNode> part = UCxSceneNodeUtil::GetCompNodeOf(document_);
    std::vector<RSeRef<SMxSceneNode>> nodes;
    for (; node && node != part; node = node->GetParent()) nodes.push_back(node);
    // The loop stops short of the part's node, which is added here so that it comes last, even
    // when `node` is empty.
    if (part) nodes.push_back(part);
    return nodes;
}

void VelkorDesignViewSet::ReportNodes(const CreatedView& view, std::span<const RSeRef<SMxSceneNode>> nodes,
                                      const KVX::IdSet& objectIdPath) const {
    using TUxDesignViewUtils::MemberData;
    std::vector<MemberData> changes;
    bool visible = true;
    for (const auto& node : nodes) {
        MemberData change;
        if (TUxDesignViewUtils::IsNodeChangedInView(view.designView, document_, node, change)) {
            changes.push_back(change);
        }
        const bool setsVisibility = (change.flags & MemberData::kVisibilityOverridden) != 0;
        // One hidden node hides the object: if the view shows the node but its parent, which the
        // view leaves alone, is hidden as modelled, the result is false.
        visible = visible && (setsVisibility ? change.visible : IsShownAsModelled(document_, node));
    }

    auto* object = !changes.empty() ? FindObject<VelkorView>(view.id) : nullptr;
    if (object == nullptr) return;
    // Each change reports the same path, so the first makes the member and the next ones add
    // styles: red on the node and blue on the part give one member with red, then blue.
    for (const MemberData& change : changes) {
        const bool setsColor = (change.flags & MemberData::kColorOverridden) != 0;
        object->AddMember(
            objectIdPath, visible,
            setsColor ? RenderingStyleSet(change.style.GetTarget(), /*textureIds=*/nullptr) : KVX::IdSet());
    }
}
