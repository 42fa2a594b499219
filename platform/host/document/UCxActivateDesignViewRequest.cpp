#include "host/document/UCxActivateDesignViewRequest.h"

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"

bool UCxActivateDesignViewRequest::Apply(FWxSceneDoc& document) const {
    const auto manager = document.GetDesignViewManager();
    const auto view = manager ? manager->GetViewRep(name_) : RSeRef<FWxDesignView>{};
    if (view) manager->Activate(view);
    return view.HasTarget();
}
