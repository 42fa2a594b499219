/*
 * Looks up the feature's own style, falls back on the document's rendering style, and reports the
 * name of the one it found.
 */
#include "geometry/style/MeshFeatureStyle.h"

#include "host/document/FWxSceneDoc.h"
#include "host/document/UCxMeshFeatureColor.h"

bool GetMeshFeatureStyleName(RSeRef<RDxMeshFeature> feature, std::wstring& name) {
    const FWxSceneDoc* document = SVxDocUtil::DocumentOf(feature);
    if (document == nullptr) return false;

    bool fromView = false;
    bool importedColors = false;
    auto style = UCxDesignViewUtil::GetMeshFeatureColor(document, feature, fromView, importedColors);
    if (!style) style = document->GetRenderingStyle();

    // Imported colours clear the name even when a style was found.
    name = style && !importedColors ? style->GetStyleName() : std::wstring();
    return !name.empty();
}
