#include "export_kit/TUxDesignViewUtils.h"

#include <unordered_set>
#include <vector>

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/UCxDVOccColorModifier.h"
#include "host/document/UCxDesignViewDisplayCfgModifier.h"
#include "host/document/UCxDesignViewSectionModifier.h"

namespace TUxDesignViewUtils {
namespace {

template <typename T>
std::vector<RSeRef<T>> ModifiersOf(RSeRef<FWxDesignView> view) {
    std::vector<RSeRef<T>> modifiers;
    FWxDesignViewModifierIterator iterator(view);
    while (const auto modifier = iterator.GetNext()) {
        if (const auto wanted = RSeNarrow<T>(modifier)) modifiers.push_back(wanted);
    }
    return modifiers;
}

}  // namespace

bool IsNodeChangedInView(RSeRef<FWxDesignView> view, const FWxSceneDoc* document, RSeRef<SMxSceneNode> node,
                         MemberData& data) {
    data = {};
    if (!view || !node || !node->GetModelNode() || SVxDocUtil::DocumentOf(view) != document) return false;
    if (const auto color = view->FindModifier<UCxDVOccColorModifier>({}, node->GetModelNode())) {
        data.flags |= MemberData::kColorOverridden;
        data.style = color->GetRenderingStyle();
    }
    if (const auto visible = view->FindVisibility({}, node->GetModelNode())) {
        data.flags |= MemberData::kVisibilityOverridden;
        data.visible = *visible;
    }
    return data.flags != 0;
}

bool GetDesignViewCamera(RSeRef<FWxDesignView> view, OxGePoint3d& target, OxGePoint3d& eye, double& perspectiveAngle,
                         double& width, double& height, double& nearDistance, double& farDistance, OxGeVector3d& up) {
    const auto cameras = ModifiersOf<UCxDesignViewDisplayCfgModifier>(view);
    if (cameras.empty()) return false;
    cameras.back()->GetData(target, eye, perspectiveAngle, width, height, nearDistance, farDistance, up);
    return true;
}

bool GetDesignViewSectionCamera(RSeRef<FWxDesignView> view, OxGePlane& plane1, OxGePlane& plane2,
                                SMxSceneSlicingAttr::ESlicingMode& mode) {
    const auto sections = ModifiersOf<UCxDesignViewSectionModifier>(view);
    if (sections.empty()) return false;
    const SMxSceneSlicingAttr& slicing = sections.back()->GetSlicing();
    plane1 = slicing.plane1;
    plane2 = slicing.plane2;
    mode = slicing.mode;
    return true;
}

RSeVector<RSeRef<FWxRenderingStyle>> GetAllDVRenderStyles(const FWxSceneDoc* document) {
    if (document == nullptr || !document->GetDesignViewManager()) return {};
    RSeVector<RSeRef<FWxRenderingStyle>> styles;
    std::unordered_set<RSeRef<FWxRenderingStyle>> seen;
    for (const auto& view : document->GetDesignViewManager()->GetDesignViews()) {
        for (const auto& modifier : ModifiersOf<UCxDVOccColorModifier>(view)) {
            const auto style = modifier->GetRenderingStyle();
            if (style && seen.insert(style).second) styles.push_back(style);
        }
    }
    return styles;
}

}  // namespace TUxDesignViewUtils
