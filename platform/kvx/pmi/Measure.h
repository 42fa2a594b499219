#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "kvx/api/UTF8String.h"
#include "kvx/api/UnitTypeEnum.h"
#include "kvx/extension_data/Json.h"
#include "kvx/pmi/Enums.h"

namespace PMI3DAExtensionData {

/// A number in a unit. Its format is "x." and the number of decimals; with "X." a zero before the point is left out.
class Measure {
public:
    Measure(double value, KVX::UnitTypeEnum unit, KVX::UTF8String format)
        : value_(value), unit_(unit), format_(std::move(format)) {}

    KVX::Json ToJson() const;

private:
    double value_;
    KVX::UnitTypeEnum unit_;
    KVX::UTF8String format_;
};

/// A tolerance class such as H7: the letters that place the zone, and the grade that sizes it.
class LimitsAndFits {
public:
    void SetFormVariance(KVX::UTF8String letters) { formVariance_ = std::move(letters); }
    void SetGrade(KVX::UTF8String grade) { grade_ = std::move(grade); }
    void SetZoneVariance(ZoneVarianceEnum zone) { zoneVariance_ = zone; }

    KVX::Json ToJson() const;

private:
    KVX::UTF8String formVariance_;
    KVX::UTF8String grade_;
    ZoneVarianceEnum zoneVariance_ = ZoneVarianceEnum::kUnknown;
};

/// How far a value may depart from the nominal one: by two signed deviations, or by a tolerance class.
class PlusMinusTolerance {
public:
    void SetBounds(Measure lower, Measure upper) {
        lowerBound_ = std::move(lower);
        upperBound_ = std::move(upper);
    }
    void SetToleranceClass(LimitsAndFits toleranceClass) { toleranceClass_ = std::move(toleranceClass); }

    KVX::Json ToJson() const;

private:
    std::optional<Measure> lowerBound_;
    std::optional<Measure> upperBound_;
    std::optional<LimitsAndFits> toleranceClass_;
};

/// The value of a dimension, with whatever qualifies it.
class MeasureWithTolerance {
public:
    std::optional<MeasureModifierType1Enum> ModifierType1() const { return modifierType1_; }

    void SetValue(Measure value) { value_ = std::move(value); }
    void SetTolerance(PlusMinusTolerance tolerance) { tolerance_ = std::move(tolerance); }
    void SetRangeLowerLimit(Measure limit) { lowerLimit_ = std::move(limit); }
    void SetRangeUpperLimit(Measure limit) { upperLimit_ = std::move(limit); }
    void SetQualifier(MeasureQualifierEnum qualifier) { qualifier_ = qualifier; }
    void SetModifierType1(MeasureModifierType1Enum modifier) { modifierType1_ = modifier; }
    void AddModifierType2(MeasureModifierType2Enum modifier) { modifiersType2_.push_back(modifier); }

    KVX::Json ToJson() const;

private:
    std::optional<Measure> value_;
    std::optional<PlusMinusTolerance> tolerance_;
    std::optional<Measure> lowerLimit_;
    std::optional<Measure> upperLimit_;
    std::optional<MeasureQualifierEnum> qualifier_;
    std::optional<MeasureModifierType1Enum> modifierType1_;
    std::vector<MeasureModifierType2Enum> modifiersType2_;
};

}  // namespace PMI3DAExtensionData
