#include "host/annotation/DUxUnitUtil.h"

#include <array>
#include <cstddef>

namespace {

double Centimetres(DUxLengthUnit unit) {
    constexpr std::array kSizes{0.1, 1.0, 100.0, 2.54, 30.48, 91.44, 160934.4, 1e-4};
    return kSizes.at(static_cast<std::size_t>(unit));
}

}  // namespace

double DUxUnitUtil::GetUnitConversion(DUxLengthUnit from, DUxLengthUnit to) {
    return Centimetres(from) / Centimetres(to);
}
