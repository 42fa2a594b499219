#include "host/document/FWxDesignViewManager.h"

#include <algorithm>

#include "host/document/FWxSceneDoc.h"
#include "host/document/IFxDesignViewUtil.h"

IFxDesignViewUtil* FWxDesignViewManager::GetDesignViewUtilInterface() {
    return RSe::StaticInterfaceSet().Find<IFxDesignViewUtil>(UTxGuidForIFxDesignViewUtil());
}

RSeRef<FWxDesignView> FWxDesignViewManager::GetViewRep(const std::wstring& name) const {
    const auto found = std::ranges::find(views_, name, &FWxDesignView::GetName);
    return found != views_.end() ? *found : RSeRef<FWxDesignView>{};
}

RSeRef<FWxDesignView> FWxDesignViewManager::GetActiveDesignView(bool orDefault) const {
    return active_ || !orDefault ? active_ : GetViewRep(GetDefaultDesignViewName());
}

std::wstring FWxDesignViewManager::GetDefaultDesignViewName() const {
    if (!defaultName_.empty()) return defaultName_;
    const auto master = std::ranges::find_if(views_, &FWxDesignView::IsSystem);
    return master != views_.end() ? (*master)->GetName() : std::wstring();
}

RSeRef<FWxDesignView> ShownDesignView(const FWxSceneDoc* document) {
    if (document == nullptr || !document->GetDesignViewManager()) return {};
    return document->GetDesignViewManager()->GetActiveDesignView(/*orDefault=*/true);
}
