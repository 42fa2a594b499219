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
        const bool isActive = designView->GetName() == exportView_.UsersViewName();
        auto view = std::make_unique<VelkorView>(designView, partId_, isActive);
        view->CreateCamera();
        views_.push_back({designView, view->Id()});
        views.push_back(&Register(std::move(view)));
    }
}

void VelkorDesignViewSet::ApplyNodeOverrides(RSeRef<SMxSceneNode> node, const KVX::IdSet& objectIdPath) const {
    using TUxDesignViewUtils::MemberData;
    for (const auto& [designView, id] : views_) {
        MemberData change;
        if (!TUxDesignViewUtils::IsNodeChangedInView(designView, document_, node, change)) continue;
        auto* view = FindObject<VelkorView>(id);
        if (view == nullptr) continue;

        const bool setsVisibility = (change.flags & MemberData::kVisibilityOverridden) != 0;
        const bool setsColor = (change.flags & MemberData::kColorOverridden) != 0;
        view->AddMember(objectIdPath, setsVisibility ? change.visible : TUxVlkUtils::SceneNodeIsVisible(node),
                        setsColor ? RenderingStyleSet(change.style.GetTarget(), /*textureIds=*/nullptr) : KVX::IdSet());
    }
}
