#include "structure/views/VelkorDesignViewSet.h"

#include <memory>
#include <utility>

#include "export_kit/TUxDesignViewUtils.h"
#include "export_kit/TUxVisibility.h"
#include "geometry/style/StyleCreation.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"
#include "producer/core/CurrentRun.h"
#include "structure/views/VelkorView.h"

VelkorDesignViewSet::VelkorDesignViewSet(FWxSceneDoc* document, KVX::UTF8String partId)
    : document_(document), partId_(std::move(partId)), exportView_(document) {}

void VelkorDesignViewSet::CreateViews(std::vector<VelkorView*>& views) {
    if (document_ == nullptr || !document_->GetDesignViewManager()) return;
    for (const auto& designView : document_->GetDesignViewManager()->GetDesignViews()) {
        if (designView->IsSystem()) continue;
        const bool isActive = designView == exportView_.UsersDesignView();
        auto view = std::make_unique<VelkorView>(designView, partId_, isActive);
        view->CreateCamera();
        views_.push_back({designView, view->Id()});
        views.push_back(&Register(std::move(view)));
    }
}

void VelkorDesignViewSet::ApplyNodeOverrides(RSeRef<SMxSceneNode> node, const KVX::IdSet& objectIdPath,
                                             std::span<const RSeRef<SMxSceneNode>> enclosing) const {
    ApplyOverrides(node, TUxVlkUtils::SceneNodeIsVisible(node), objectIdPath, enclosing);
}

void VelkorDesignViewSet::ApplyBodyOverrides(RSeRef<SMxSceneNode> body, const KVX::IdSet& objectIdPath,
                                             RSeRef<SMxSceneNode> component) const {
    // Walking up from the body would meet the component as the document is shown now, which a view may change.
    const bool shownAsLeft = TUxVlkUtils::IsEntityVisible(document_, RDxPassiveOccPath(), body,
                                                          TUxViewTypeEnum::kActiveView, /*isRootDocument=*/true);
    const RSeRef<SMxSceneNode> enclosing[] = {component};
    ApplyOverrides(body, shownAsLeft, objectIdPath, enclosing);
}

void VelkorDesignViewSet::ApplyOverrides(RSeRef<SMxSceneNode> node, bool shownAsLeft, const KVX::IdSet& objectIdPath,
                                         std::span<const RSeRef<SMxSceneNode>> enclosing) const {
    for (const CreatedView& view : views_) {
        bool visible = ReportNode(view, node, shownAsLeft, objectIdPath, /*visibleWithin=*/true);
        for (const auto& outer : enclosing) {
            visible = ReportNode(view, outer, TUxVlkUtils::SceneNodeIsVisible(outer), objectIdPath, visible);
        }
    }
}

bool VelkorDesignViewSet::ReportNode(const CreatedView& view, RSeRef<SMxSceneNode> node, bool shownAsLeft,
                                     const KVX::IdSet& objectIdPath, bool visibleWithin) const {
    using TUxDesignViewUtils::MemberData;
    if (!node) return visibleWithin;

    MemberData change;
    const bool changed = TUxDesignViewUtils::IsNodeChangedInView(view.designView, document_, node, change);
    const bool setsVisibility = (change.flags & MemberData::kVisibilityOverridden) != 0;
    const bool visible = visibleWithin && (setsVisibility ? change.visible : shownAsLeft);

    if (auto* object = changed ? FindObject<VelkorView>(view.id) : nullptr) {
        const bool setsColor = (change.flags & MemberData::kColorOverridden) != 0;
        object->AddMember(
            objectIdPath, visible,
            setsColor ? RenderingStyleSet(change.style.GetTarget(), /*textureIds=*/nullptr) : KVX::IdSet());
    }
    return visible;
}
