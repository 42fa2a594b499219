#include "export_kit/TUxPartColor.h"

#include "host/assets/FWxRenderingStyle.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"

bool TUxVlkUtils::GetPartColor(const FWxSceneDoc* document, FWxRenderingStyle*& style, bool ignoreView) {
    style = nullptr;
    if (document == nullptr) return false;
    if (const auto view = ShownDesignView(document); view && !ignoreView) {
        style = view->FindColor({}, document->GetComponent()).GetTarget();
    }
    if (style == nullptr) style = document->GetRenderingStyle().GetTarget();
    return style != nullptr;
}
