#pragma once

#include <memory>
#include <optional>

#include "host/annotation/DUx3daGDTLine.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UnitTypeEnum.h"
#include "kvx/pmi/GeometricTolerance.h"

// What one row of a feature control frame says, as far as that needs no other annotation.

/// How the values of a frame are written.
struct ToleranceFormat {
    KVX::UnitTypeEnum unit = KVX::UnitTypeEnum::kNone;
    bool showLeadingZero = true;
};

/// An empty tolerance of the characteristic's class; null when the framework has none for it.
std::unique_ptr<PMI3DAExtensionData::GeometricTolerance> MakeTolerance(DUxCharacteristic characteristic);

/// The label of a frame whose rows all have this characteristic.
KVX::UTF16String CharacteristicName(DUxCharacteristic characteristic);

/// Sets the zone form, the modifiers, and those of magnitude and displacement that the row has a value for.
void ApplyLineValues(const DUx3daGDTLine& row, const ToleranceFormat& format,
                     PMI3DAExtensionData::GeometricTolerance& tolerance);

/// A model value, in `unit`; unchanged when that is no unit of length or angle.
double ToMeasureUnit(double value, KVX::UnitTypeEnum unit);

/// Nothing for a symbol that does not modify a datum.
std::optional<PMI3DAExtensionData::DatumRefModifierTypeEnum> DatumModifierOf(DUxGDTSymbol symbol);
