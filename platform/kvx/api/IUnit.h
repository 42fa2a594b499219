#pragma once

#include "kvx/api/IsValueSpecifiedEnum.h"
#include "kvx/api/UnitTypeEnum.h"

namespace KVX {

/// The unit of an object's numbers, and the units its author likes to see.
class IUnit {
public:
    virtual ~IUnit() = default;

    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& /*unit*/) const { return kNotSpecified; }
};

/// Answers a unit query with `unit`, which counts as specified unless it is `kNone`.
inline IsValueSpecifiedEnum SpecifyUnit(UnitTypeEnum& out, UnitTypeEnum unit) {
    out = unit;
    return SpecifiedIf(unit != UnitTypeEnum::kNone);
}

}  // namespace KVX
