#include "host/document/IFxDesignViewUtil.h"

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

const UTxGUID& UTxGuidForIFxDesignViewUtil() {
    static const UTxGUID kId = UTxGUID::FromName(L"IFxDesignViewUtil");
    return kId;
}
