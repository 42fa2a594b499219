#pragma once

#include "host/document/FWxDesignView.h"
#include "host/scene/SMxScenePath.h"
#include "host/store/InterfaceSet.h"

class FWxSceneDoc;
class RDxPassiveOccPath;

/// The host service that works out how a body looks in a design view.
class IFxDesignViewUtil : public RSe::Interface {
public:
    /// The appearance in `view` of the document's body at the end of `path`: the view's colour for the body, else for
    /// a solid the view's colour for the whole part, else, when `ownColor` comes in true, the body's own. `ownColor`
    /// goes out true when the view had no say.
    RSeRef<FWxRenderingStyle> GetBodyColor(const FWxSceneDoc* document, const SMxScenePath& path,
                                           RSeRef<FWxDesignView> view, bool isSurface, bool& ownColor) const;

    /// Whether `body` is visible in the occurrence that `path` names below the document: what `view` and the views it
    /// refers to say of the body there, else, as without a view, the body's own switch.
    bool IsBodyVisible(const FWxSceneDoc* document, const RDxPassiveOccPath& path, RSeRef<RDxNode> body,
                       RSeRef<FWxDesignView> view) const;
};

const UTxGUID& UTxGuidForIFxDesignViewUtil();
