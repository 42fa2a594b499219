/*
 * Looks an appearance up in the document's style list and creates one from the material only when
 * the lookup fails. Both steps work on the same style info, so nothing happens unless that can be
 * had first.
 */
#include "geometry/style/NamedStyle.h"

#include "export_kit/TUxStyleUtils.h"
#include "producer/core/RSeRefCast.h"

FWxRenderingStyle* FindOrAddNamedStyle(FWxSceneDoc& document, const std::wstring& name, const GRxMaterial* material,
                                       const std::wstring& newName) {
    TUxDocStyleInfo info;
    if (!TUxVlkUtils::GetDocDefaultStyleInfo(&document, info, TUxVlkUtils::kForAddingStyles)) return nullptr;
    auto style = RSeRefCast<FWxRenderingStyle>(info.styles->GetStyleByName(name, FWxStyle::Kind::kRendering));
    if (!style && material != nullptr) {
        style = TUxMeshesUtils::CreateAndAddRenderStyle(info, *material, newName, material->shininess);
    }
    // Null here means that there was no match and either no material or no style made from it.
    return style.GetTarget();
}
