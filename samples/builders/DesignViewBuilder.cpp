/*
 * Finds or makes a design view and records changes to it as modifiers. Each method picks a
 * modifier class and hands its arguments to the template Add, which creates the modifier in the
 * view's own database and appends it. Returned copies refer to the same view.
 */
#include "builders/DesignViewBuilder.h"

#include "host/assembly/AMxDVComponentPatternModifier.h"
#include "host/assembly/AMxDVOccReferencedDVModifier.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/document/UCxDVOccColorModifier.h"
#include "host/document/UCxDVOccVisibilityModifier.h"

namespace samples {

DesignViewBuilder::DesignViewBuilder(FWxSceneDoc& document, const std::wstring& name)
    : view_(document.GetDesignViewManager()->GetViewRep(name)) {
    // AddAnother wraps its new view with the private constructor, so it does not come back through
    // this lookup.
    if (!view_) view_ = AddAnother(document, name).View();
}

DesignViewBuilder DesignViewBuilder::AddAnother(FWxSceneDoc& document, const std::wstring& name) {
    const auto view = document.GetRSeDb().New<FWxDesignView>(name);
    document.GetDesignViewManager()->AddDesignView(view);
    return DesignViewBuilder(view);
}

DesignViewBuilder DesignViewBuilder::Colour(const ViewTarget& target, RSeRef<FWxRenderingStyle> style) const {
    // The node decides the class. A target made from a path alone has no node and gets the
    // occurrence modifier; one made from an own node has an empty path and gets the node modifier.
    return target.node ? Add<UCxDVNodeColorModifier>(target.path, target.node, style)
                       : Add<UCxDVOccColorModifier>(target.path, style);
}

DesignViewBuilder DesignViewBuilder::Activate() const {
    // The builder keeps no document, so the view's own document supplies the manager.
    SVxDocUtil::DocumentOf(view_)->GetDesignViewManager()->Activate(view_);
    return *this;
}

DesignViewBuilder DesignViewBuilder::Refer(const RDxOccurrencePath& occurrence, const std::wstring& viewName) const {
    return Add<AMxDVOccReferencedDVModifier>(occurrence, viewName);
}

DesignViewBuilder DesignViewBuilder::HidePattern(const RDxOccurrencePath& assembly,
                                                 RSeRef<RDxComponentPattern> pattern) const {
    return Add<AMxDVComponentPatternModifier>(assembly, pattern, /*visible=*/false);
}

DesignViewBuilder DesignViewBuilder::SetVisible(const ViewTarget& target, bool visible) const {
    return target.node ? Add<UCxDVNodeVisibilityModifier>(target.path, target.node, visible)
                       : Add<UCxDVOccVisibilityModifier>(target.path, visible);
}

}  // namespace samples
