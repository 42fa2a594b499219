#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/annotation/DUx3DDimension.h"
#include "kvx/api/UnitTypeEnum.h"
#include "kvx/pmi/Measure.h"

/// The ways in which a dimension or a hole note can state its tolerance.
enum class ToleranceRule { kNone, kSymmetric, kDeviation, kLimits, kMaximum, kMinimum, kFit };

/// Makes measures of one dimension, in the unit and the format in which it shows its values. Values are given in model
/// units.
class DimensionMeasures {
public:
    using MeasureWithTolerance = PMI3DAExtensionData::MeasureWithTolerance;

    /// The dimension has a state.
    explicit DimensionMeasures(const DUx3DDimension& dimension);

    /// Sets the nominal value, and the tolerance that `rule` makes of `values`.
    void SetValueAndTolerance(MeasureWithTolerance& measure, double value, std::uint32_t precision, ToleranceRule rule,
                              const DUxToleranceValues& values) const;

    /// The model value of a length that is kept in the unit in which the dimension shows lengths.
    double ToModelLength(double length) const;

private:
    /// Null unless the dimension has a style.
    const DUxDimensionStyleWrapper* StyledWrapper() const;

    KVX::UnitTypeEnum UnitCode() const;
    KVX::UnitTypeEnum LengthUnitCode() const;

    /// Whether lengths are delivered in the model's unit, where the host shows them in one that has no code.
    bool InModelLengths() const;

    double ToDisplayUnits(double value) const;
    double ToDisplayLength(double length) const;

    /// In the unit in which the host shows the dimension's lengths.
    double ToShownLength(double length) const;

    PMI3DAExtensionData::Measure MakeMeasure(double value, std::uint32_t precision) const;
    void SetPlusMinusTolerance(MeasureWithTolerance& measure, double lower, double upper,
                               std::uint32_t precision) const;
    void SetLimits(MeasureWithTolerance& measure, double lower, double upper, std::uint32_t precision) const;
    static void SetLimitsAndFits(MeasureWithTolerance& measure, std::wstring_view fitText);

    const DUx3DDimension& dimension_;
    const DUxDimensionData& data_;
    const FWxSceneDoc& document_;
};

/// The value that a dimension shows, in model units; nothing when it has none.
std::optional<double> ModelValue(const DUxDimensionState& state);

/// Adds the modifiers whose symbols stand in `text`.
void AddDimensionTextModifiers(PMI3DAExtensionData::MeasureWithTolerance& measure, RSeRef<DUxDimensionState> state,
                               const std::wstring& text);

bool IsParenthesized(std::wstring_view text);

/// Makes the measure a reference value when its text is in parentheses, unless it has been marked already.
void MarkReferenceByText(PMI3DAExtensionData::MeasureWithTolerance& measure, std::wstring_view text);
