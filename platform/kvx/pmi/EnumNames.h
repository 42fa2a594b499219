#pragma once

#include <optional>
#include <vector>

#include "kvx/api/UnitTypeEnum.h"
#include "kvx/extension_data/Json.h"
#include "kvx/pmi/Enums.h"

namespace PMI3DAExtensionData {

// The names under which enumerators stand in a record's content. Consumers match on them.

const char* NameOf(KVX::UnitTypeEnum value);
const char* NameOf(MeasureQualifierEnum value);
const char* NameOf(MeasureModifierType1Enum value);
const char* NameOf(MeasureModifierType2Enum value);
const char* NameOf(ZoneVarianceEnum value);
const char* NameOf(DimensionalSizeSubtypeEnum value);
const char* NameOf(LinearDistanceSubtypeEnum value);
const char* NameOf(AngleRelatorEnum value);
const char* NameOf(ToleranceZoneFormEnum value);
const char* NameOf(ToleranceModifierEnum value);
const char* NameOf(DatumRefModifierTypeEnum value);
const char* NameOf(CharacteristicEnum value);

/// Null, which an object leaves out, for a value that is not set.
template <typename Enum>
KVX::Json NameOf(const std::optional<Enum>& value) {
    return value ? KVX::Json(NameOf(*value)) : KVX::Json();
}

/// Null for an empty list.
template <typename Enum>
KVX::Json NamesOf(const std::vector<Enum>& values) {
    return values.empty() ? KVX::Json() : KVX::Json::Array(values, [](Enum value) { return NameOf(value); });
}

}  // namespace PMI3DAExtensionData
