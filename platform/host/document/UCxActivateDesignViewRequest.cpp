#include "host/document/UCxActivateDesignViewRequest.h"

#include <algorithm>

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"

bool UCxActivateDesignViewRequest::Apply(FWxSceneDoc& document) const {
    const auto manager = document.GetDesignViewManager();
    if (!manager) return false;

    RSeRef<FWxDesignView> view = view_;
    if (!view) {
        view = manager->GetViewRep(name_);
    } else if (std::ranges::find(manager->GetDesignViews(), view) == manager->GetDesignViews().end()) {
        // A view of another document.
        return false;
    }
    if (view) manager->Activate(view);
    return view.HasTarget();
}
