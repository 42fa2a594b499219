#pragma once

#include "host/document/RDxMeshFeature.h"

class FWxSceneDoc;

namespace UCxDesignViewUtil {

/// The style in which the document shows a mesh feature: that of its design view (`fromView` is set), else none
/// because the imported colours show (`importedColors` is set), else the feature's own, which may be empty.
RSeRef<FWxRenderingStyle> GetMeshFeatureColor(const FWxSceneDoc* document, RSeRef<RDxMeshFeature> feature,
                                              bool& fromView, bool& importedColors);

}  // namespace UCxDesignViewUtil
