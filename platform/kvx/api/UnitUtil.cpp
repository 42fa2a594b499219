/*
 * Answers both questions from one table of length units: a unit that is not in it, such as
 * `kDegree` or `kNone`, is no length unit and scales by 1.
 */
#include "kvx/api/UnitUtil.h"

#include <algorithm>
#include <array>

namespace KVX::UnitUtil {
namespace {

struct LengthUnit {
    UnitTypeEnum unit;
    // What a length in this unit is multiplied by: 10 inches times 2.54 are 25.4 cm.
    double centimetres;
};

constexpr std::array kLengthUnits{
    LengthUnit{UnitTypeEnum::kMetre, 100.0},    LengthUnit{UnitTypeEnum::kCentimetre, 1.0},
    LengthUnit{UnitTypeEnum::kMillimetre, 0.1}, LengthUnit{UnitTypeEnum::kMicron, 1e-4},
    LengthUnit{UnitTypeEnum::kInch, 2.54},      LengthUnit{UnitTypeEnum::kFoot, 30.48},
    LengthUnit{UnitTypeEnum::kYard, 91.44},     LengthUnit{UnitTypeEnum::kMile, 160'934.4},
};

const LengthUnit* Find(UnitTypeEnum unit) {
    const auto* found = std::ranges::find(kLengthUnits, unit, &LengthUnit::unit);
    return found != kLengthUnits.end() ? found : nullptr;
}

}  // namespace

bool IsLengthUnit(UnitTypeEnum unit) { return Find(unit) != nullptr; }

double ScaleFactorToCM(UnitTypeEnum unit) {
    const LengthUnit* length = Find(unit);
    // `kCentimetre` gives 1 as well, so only `IsLengthUnit` tells it from a unit that is no
    // length.
    return length ? length->centimetres : 1.0;
}

}  // namespace KVX::UnitUtil
