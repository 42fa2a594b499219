#include "host/annotation/DUxDimensionStyle.h"

DUxDimensionStyle::DUxDimensionStyle(DUxLengthUnit lengthUnit)
    : lengthUnit_(lengthUnit),
      unitSimpleLength_(RDxUnitSimple::EType::kMetre,
                        DUxUnitUtil::GetUnitConversion(lengthUnit, DUxLengthUnit::kMetre)) {}
