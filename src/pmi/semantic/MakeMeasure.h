#pragma once

#include <cstdint>

#include <fmt/printf.h>

#include "kvx/api/UnitTypeEnum.h"
#include "kvx/pmi/Measure.h"

/// `value` is in `unit` already; `precision` is the number of decimals with which it is written.
inline PMI3DAExtensionData::Measure MakeMeasure(double value, KVX::UnitTypeEnum unit, std::uint32_t precision,
                                                bool showLeadingZero) {
    return {value, unit, fmt::sprintf(showLeadingZero ? "x.%u" : "X.%u", precision)};
}
