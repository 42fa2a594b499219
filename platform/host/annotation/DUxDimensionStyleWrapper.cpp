#include "host/annotation/DUxDimensionStyleWrapper.h"

#include <cmath>

#include "host/annotation/DUxStandardManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxUnitManager.h"

bool DUxDimensionStyleWrapper::IsDefaultStyle() const {
    const RSeRef<DUxStandardManager> standard = document_->GetStandardManager();
    return style_ && standard &&
           style_ == DUxStyleUtil::GetObjectDefaultStyle(standard->GetCurrentStandardStyle(),
                                                         DUxStandardStyle::kLinearDimension);
}

DUxLengthUnit DUxDimensionStyleWrapper::GetLengthUnit() const {
    using enum DUxLengthUnit;
    if (style_) return style_->GetLengthUnit();
    const RSeRef<RDxUnitSimple> shown = GetUnitSimpleLength();
    if (!shown) return kCentimetre;

    const RDxUnitContext context(document_->GetUnitManager());
    for (const DUxLengthUnit unit : {kMillimetre, kMetre, kInch, kFoot, kYard, kMile, kMicron}) {
        const double ratio = shown->Convert(context, DUxUnitUtil::GetUnitConversion(unit, kCentimetre));
        if (std::abs(ratio - 1.0) < 1e-9) return unit;
    }
    return kCentimetre;
}

RSeRef<RDxUnitSimple> DUxDimensionStyleWrapper::GetUnitSimpleLength() const {
    return style_ ? style_->GetUnitSimpleLength() : document_->GetUnitManager()->System().CurrentUnitSystem().Length();
}
