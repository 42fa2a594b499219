#pragma once

#include "host/annotation/DUxUnitUtil.h"
#include "host/document/RDxUnitSimple.h"

/// Base of the styles that say how annotations are drawn.
class DUxStyle : public RSeObject {};

/// How dimensions show their values.
class DUxDimensionStyle : public DUxStyle {
public:
    explicit DUxDimensionStyle(DUxLengthUnit lengthUnit);

    DUxLengthUnit GetLengthUnit() const { return lengthUnit_; }

    /// The length unit, as the unit that converts model values.
    RSeRef<RDxUnitSimple> GetUnitSimpleLength() { return &unitSimpleLength_; }

    /// Whether a value below one is written "0.5" and not ".5".
    bool GetShowLeadingZero() const { return showLeadingZero_; }

    // Authoring.
    void SetShowLeadingZero(bool show) { showLeadingZero_ = show; }

private:
    DUxLengthUnit lengthUnit_;
    RDxUnitSimple unitSimpleLength_;
    bool showLeadingZero_ = true;
};
