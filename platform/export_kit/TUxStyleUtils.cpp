/*
 * Looks up and creates rendering styles for a document. GetDocDefaultStyleInfo fills the
 * TUxDocStyleInfo that CreateAndAddRenderStyle takes, and its store pointer is what permits
 * adding, so the information has to be requested with `forAdding` set before a style can be
 * created. GetFaceColor stands apart and just reads what a face carries.
 */
#include "export_kit/TUxStyleUtils.h"

#include <fmt/xchar.h>

#include "host/document/FWxSceneDoc.h"
#include "host/kernel/FACE.h"
#include "host/store/RSeMetaType.h"

namespace {

// The text feeds the GUID, so a change to the order, the separators or the number format changes
// the GUIDs and the generated names of appearances. A colour of 1, 0, 0, 1 becomes "1 0 0 1,".
std::wstring ValuesText(const GRxMaterial& material) {
    std::wstring text;
    for (const GRxColor& color : {material.ambient, material.diffuse, material.specular, material.emission}) {
        text += fmt::format(L"{} {} {} {},", color.r, color.g, color.b, color.a);
    }
    return text + fmt::format(L"{}", material.shininess);
}

}  // namespace

bool TUxVlkUtils::GetDocDefaultStyleInfo(FWxSceneDoc* document, TUxDocStyleInfo& info, bool forAdding) {
    if (document == nullptr) return false;
    info = {.styles = &document->Styles(), .store = forAdding ? &document->GetRSeDb() : nullptr};
    return true;
}

bool TUxVlkUtils::GetFaceColor(const FWxSceneDoc* document, const FACE* face, FWxRenderingStyle*& style) {
    const bool known = document != nullptr && face != nullptr;
    style = known ? RSeNarrow<FWxRenderingStyle>(face->Appearance()).GetTarget() : nullptr;
    return style != nullptr;
}

RSeRef<FWxRenderingStyle> TUxMeshesUtils::CreateAndAddRenderStyle(const TUxDocStyleInfo& info, GRxMaterial material,
                                                                  const std::wstring& name, float shininess) {
    if (info.store == nullptr) return {};
    // Must come before the GUID is made, because ValuesText reads the shininess from the material.
    material.shininess = shininess;
    // The values go into the GUID, so that two documents that use one name for different looks keep both.
    const UTxGUID guid = UTxGUID::FromName(name + L":" + ValuesText(material));
    // Equal values without a name lead to the same generated name, so a second such call finds the
    // first style below.
    const std::wstring styleName = name.empty() ? L"Appearance " + guid.GetName() : name;
    // Within a document the name alone decides: a style found here keeps its own values, even if
    // `material` differs.
    if (const auto existing = info.styles->GetStyleByName(styleName, FWxStyle::Kind::kRendering)) {
        return RSeNarrow<FWxRenderingStyle>(existing);
    }
    const auto style = info.store->New<FWxRenderingStyle>(styleName, material);
    style->SetLumoraAssetGUID(guid);
    info.styles->Add(style);
    return style;
}
