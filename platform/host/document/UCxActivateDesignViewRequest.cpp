#include "host/document/UCxActivateDesignViewRequest.h"

#include <algorithm>

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"

bool UCxActivateDesignViewRequest::Apply(FWxSceneDoc& document) const {
    const auto manager = document.GetDesignViewManager();
    if (!manager) return false;
    const auto& views = manager->GetDesignViews();
    const auto view = !view_                                           ? manager->GetViewRep(name_)
                      : std::ranges::find(views, view_) != views.end() ? view_
                                                                       : RSeRef<FWxDesignView>{};
    if (view) manager->Activate(view);
    return view.HasTarget();
}
