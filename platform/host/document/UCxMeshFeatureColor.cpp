#include "host/document/UCxMeshFeatureColor.h"

#include "host/document/FWxDesignViewManager.h"

RSeRef<FWxRenderingStyle> UCxDesignViewUtil::GetMeshFeatureColor(const FWxSceneDoc* document,
                                                                 RSeRef<RDxMeshFeature> feature, bool& fromView,
                                                                 bool& importedColors) {
    const RSeRef<FWxDesignView> view = ShownDesignView(document);
    const auto viewStyle = view ? view->FindColor({}, feature) : RSeRef<FWxRenderingStyle>{};
    fromView = viewStyle.HasTarget();
    importedColors = !fromView && feature->ShowsImportedColors();
    return fromView || importedColors ? viewStyle : feature->GetRenderingStyle();
}
