/*
 * Changes how a design view is shown by adding modifiers to it, one for a camera and one for a
 * section, each created in the database that the view itself answers.
 */
#pragma once

#include "host/document/FWxDesignView.h"
#include "host/document/UCxDesignViewDisplayCfgModifier.h"
#include "host/document/UCxDesignViewSectionModifier.h"
#include "host/store/RSeDatabase.h"

namespace samples {

using ViewCamera = UCxDesignViewDisplayCfgModifier::Camera;

inline void SetCamera(RSeRef<FWxDesignView> view, const ViewCamera& camera) {
    view->AddModifier(view->Database()->New<UCxDesignViewDisplayCfgModifier>(camera));
}

inline void SetSection(RSeRef<FWxDesignView> view, const SMxSceneSlicingAttr& slicing) {
    view->AddModifier(view->Database()->New<UCxDesignViewSectionModifier>(slicing));
}

}  // namespace samples
