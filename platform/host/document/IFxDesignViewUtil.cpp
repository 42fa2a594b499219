#include "host/document/IFxDesignViewUtil.h"

#include "host/assembly/AMxViewLookup.h"
#include "host/assembly/RDxPassiveOccPath.h"
#include "host/document/FWxSceneDoc.h"
#include "host/scene/PMxBodyNode.h"

RSeRef<FWxRenderingStyle> IFxDesignViewUtil::GetBodyColor(const FWxSceneDoc* document, const SMxScenePath& path,
                                                          RSeRef<FWxDesignView> view, bool isSurface,
                                                          bool& ownColor) const {
    const auto body = RSeNarrow<PMxBodyNode>(path.Last());
    if (!body) return {};

    RSeRef<FWxRenderingStyle> color;
    if (view) color = view->FindColor({}, body->GetModelNode());
    if (view && !color && !isSurface) color = view->FindColor({}, document->GetComponent());
    ownColor = ownColor && !color;
    return ownColor ? body->GetColor() : color;
}

bool IFxDesignViewUtil::IsBodyVisible(const FWxSceneDoc* document, const RDxPassiveOccPath& path, RSeRef<RDxNode> body,
                                      RSeRef<FWxDesignView> view) const {
    RDxOccurrencePath occurrences;
    if (!path.Resolve(document->GetComponent(), occurrences)) return false;
    return AMxViewLookup::FindVisibility(view, occurrences, body).value_or(body->IsVisible());
}

const UTxGUID& UTxGuidForIFxDesignViewUtil() {
    static const UTxGUID kId = UTxGUID::FromName(L"IFxDesignViewUtil");
    return kId;
}
