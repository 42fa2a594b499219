#pragma once

#include "kvx/api/UnitTypeEnum.h"

namespace KVX::UnitUtil {

bool IsLengthUnit(UnitTypeEnum unit);

/// The centimetres in one `unit`; 1 for what is no length unit.
double ScaleFactorToCM(UnitTypeEnum unit);

}  // namespace KVX::UnitUtil
