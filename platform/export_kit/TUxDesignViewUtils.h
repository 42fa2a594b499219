#pragma once

#include <cstdint>

#include "host/assets/FWxRenderingStyle.h"
#include "host/document/FWxDesignView.h"
#include "host/geometry/OxGePlane.h"
#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"
#include "host/scene/SMxSceneNode.h"
#include "host/scene/SMxSceneSlicingAttr.h"
#include "host/store/RSeAllocator.h"

class FWxSceneDoc;

namespace TUxDesignViewUtils {

/// What a design view changes about one node.
struct MemberData {
    enum Flag : std::uint8_t { kColorOverridden = 0x01, kVisibilityOverridden = 0x02 };

    std::uint8_t flags = 0;
    bool visible = true;
    RSeRef<FWxRenderingStyle> style;  ///< Empty also when the overriding style has been deleted.
};

/// Whether the view, which is one of the document's, changes the model node that `node` shows; `data` says how.
bool IsNodeChangedInView(RSeRef<FWxDesignView> view, const FWxSceneDoc* document, RSeRef<SMxSceneNode> node,
                         MemberData& data);

/// False for a view that has no camera of its own.
bool GetDesignViewCamera(RSeRef<FWxDesignView> view, OxGePoint3d& target, OxGePoint3d& eye, double& perspectiveAngle,
                         double& width, double& height, double& nearDistance, double& farDistance, OxGeVector3d& up);

/// False for a view that has never had a section. One that was switched off has the mode `kWhole`.
bool GetDesignViewSectionCamera(RSeRef<FWxDesignView> view, OxGePlane& plane1, OxGePlane& plane2,
                                SMxSceneSlicingAttr::ESlicingMode& mode);

/// Every appearance that a design view of the document gives to anything, once, in the order of first use.
RSeVector<RSeRef<FWxRenderingStyle>> GetAllDVRenderStyles(const FWxSceneDoc* document);

}  // namespace TUxDesignViewUtils
