/*
 * Gives length and angle units fixed numbers in one shared range, with 0 for no unit.
 */
#pragma once

#include <cstdint>

namespace KVX {

enum class UnitTypeEnum : std::uint32_t {
    kNone = 0,
    kMetre = 11,
    kCentimetre = 13,
    kMillimetre = 14,
    kMicron = 15,
    kInch = 28,
    kFoot = 31,
    kYard = 32,
    kMile = 33,
    kRadian = 34,
    kDegree = 35,
};

}  // namespace KVX
