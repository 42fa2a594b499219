#pragma once

#include <cstdint>

/// The length units that drafting standards and dimension styles offer.
enum class DUxLengthUnit : std::uint32_t {
    kMillimetre = 0,
    kCentimetre = 1,
    kMetre = 2,
    kInch = 3,
    kFoot = 4,
    kYard = 5,
    kMile = 6,
    kMicron = 7,
};

namespace DUxUnitUtil {

/// The factor that turns a length in `from` into one in `to`.
double GetUnitConversion(DUxLengthUnit from, DUxLengthUnit to);

}  // namespace DUxUnitUtil
