#pragma once

#include "host/document/FWxDesignViewModifier.h"
#include "host/scene/SMxSceneSlicingAttr.h"

/// The section that a design view shows.
class UCxDesignViewSectionModifier : public FWxDesignViewModifier {
public:
    explicit UCxDesignViewSectionModifier(const SMxSceneSlicingAttr& slicing) : slicing_(slicing) {}

    const SMxSceneSlicingAttr& GetSlicing() const { return slicing_; }

private:
    SMxSceneSlicingAttr slicing_;
};
