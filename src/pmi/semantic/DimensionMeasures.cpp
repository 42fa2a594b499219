/*
 * Builds the measures for a dimension's value and tolerance. A value is converted from model units
 * to the unit in which the dimension is shown and paired with the code of that unit; conversion
 * and code branch on the same measure kind and must stay in step. The tolerance rule then decides
 * whether bounds, limits, a qualifier or a fit is added, and bounds and limits pass through the
 * same conversion. The free functions at the end pick the raw value and derive modifiers from the
 * dimension's text.
 */
#include "pmi/semantic/DimensionMeasures.h"

#include <numbers>
#include <utility>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxUnitManager.h"
#include "pmi/semantic/MakeMeasure.h"
#include "pmi/text/DimensionModifierExtractor.h"
#include "producer/core/Units.h"
#include "system/Unicode.h"

namespace pmi = PMI3DAExtensionData;

namespace {

/// Capitals name the tolerance classes of holes, small letters those of shafts.
pmi::ZoneVarianceEnum ZoneVarianceOf(std::wstring_view fitText) {
    using enum pmi::ZoneVarianceEnum;
    // "H7" gives a hole and "h6" a shaft; an empty text, or one that starts with a digit, stays
    // unknown.
    if (fitText.empty()) return kUnknown;
    if (Unicode::IsUpper(fitText.front())) return kHole;
    return Unicode::IsLower(fitText.front()) ? kShaft : kUnknown;
}

RSeRef<RDxUnitSimple> CurrentLengthUnit(const FWxSceneDoc& document) {
    return document.GetUnitManager()->System().CurrentUnitSystem().Length();
}

}  // namespace

DimensionMeasures::DimensionMeasures(const DUx3DDimension& dimension)
    : dimension_(dimension),
      data_(dimension.GetState()->Data()),
      document_(*SVxDocUtil::DocumentOf(dimension.GetState())) {}

// Deviations are signed offsets from the value. For 10 with deviations -0.1 and 0.2, the deviation
// rule passes on -0.1 and 0.2, the limits rule sets 9.9 and 10.2, and the symmetric rule uses the
// upper one alone, as -0.2 and 0.2. The value takes its own precision, the bounds that of the
// tolerance.
void DimensionMeasures::SetValueAndTolerance(MeasureWithTolerance& measure, double value, std::uint32_t precision,
                                             ToleranceRule rule, const DUxToleranceValues& values) const {
    measure.SetValue(MakeMeasure(value, precision));

    const double lower = values.lowerDeviation;
    const double upper = values.upperDeviation;
    switch (rule) {
        case ToleranceRule::kNone: break;
        case ToleranceRule::kSymmetric: SetPlusMinusTolerance(measure, -upper, upper, values.precision); break;
        case ToleranceRule::kDeviation: SetPlusMinusTolerance(measure, lower, upper, values.precision); break;
        case ToleranceRule::kLimits: SetLimits(measure, value + lower, value + upper, values.precision); break;
        case ToleranceRule::kMaximum: measure.SetQualifier(pmi::MeasureQualifierEnum::kMaximum); break;
        case ToleranceRule::kMinimum: measure.SetQualifier(pmi::MeasureQualifierEnum::kMinimum); break;
        case ToleranceRule::kFit: SetLimitsAndFits(measure, values.fitText); break;
    }
}

double DimensionMeasures::ToModelLength(double length) const {
    const DUxDimensionStyleWrapper* wrapper = StyledWrapper();
    // Without a style, the length is divided by what one model unit comes to in the shown unit: if
    // that is 10, a length of 25 becomes 2.5. This works for units that differ by a factor alone.
    if (!wrapper) return length / ToShownLength(1.0);
    return DUxUnitUtil::GetUnitConversion(wrapper->GetLengthUnit(), DUxLengthUnit::kCentimetre) * length;
}

const DUxDimensionStyleWrapper* DimensionMeasures::StyledWrapper() const {
    const DUxDimensionStyleWrapper* wrapper = dimension_.GetStyleWrapper();
    return wrapper && wrapper->Style() ? wrapper : nullptr;
}

KVX::UnitTypeEnum DimensionMeasures::UnitCode() const {
    switch (data_.measureKind) {
        case DUxMeasureKind::kLength: return LengthUnitCode();
        case DUxMeasureKind::kDecimalDegrees:
        case DUxMeasureKind::kDegreesMinutesSeconds: return KVX::UnitTypeEnum::kDegree;
        case DUxMeasureKind::kRadians: return KVX::UnitTypeEnum::kRadian;
        default: return KVX::UnitTypeEnum::kNone;
    }
}

KVX::UnitTypeEnum DimensionMeasures::LengthUnitCode() const {
    // Without a style the wrapper still names the document's unit, also the yard, for which the document has no code.
    if (const DUxDimensionStyleWrapper* wrapper = dimension_.GetStyleWrapper()) {
        return MapHostUnitToKVXUnit(wrapper->GetLengthUnit());
    }
    return InModelLengths() ? kModelLengthUnit : DocumentLengthUnit(&document_);
}

// Both the unit code and the value conversion ask this, so that a length left in model units also
// gets the model's unit code.
bool DimensionMeasures::InModelLengths() const {
    // No code would say what a length in the document's unit is, and "none" reads as the model's unit.
    return !dimension_.GetStyleWrapper() && DocumentLengthUnit(&document_) == KVX::UnitTypeEnum::kNone;
}

// Angles arrive in radians: pi / 2 becomes 90 for both degree kinds and stays as it is for
// radians.
double DimensionMeasures::ToDisplayUnits(double value) const {
    constexpr double kHalfTurnDegrees = 180.0;
    switch (data_.measureKind) {
        case DUxMeasureKind::kLength: return ToDisplayLength(value);
        case DUxMeasureKind::kDecimalDegrees:
        case DUxMeasureKind::kDegreesMinutesSeconds: return value * kHalfTurnDegrees / std::numbers::pi;
        default: return value;
    }
}

double DimensionMeasures::ToDisplayLength(double length) const {
    return InModelLengths() ? length : ToShownLength(length);
}

double DimensionMeasures::ToShownLength(double length) const {
    const DUxDimensionStyleWrapper* wrapper = StyledWrapper();
    const RSeRef<RDxUnitSimple> unit = wrapper ? wrapper->GetUnitSimpleLength() : CurrentLengthUnit(document_);
    return unit ? unit->Convert(RDxUnitContext(document_.GetUnitManager()), length) : length;
}

pmi::Measure DimensionMeasures::MakeMeasure(double value, std::uint32_t precision) const {
    // The leading colons reach the free function; without them the name would find this member,
    // which takes two arguments.
    return ::MakeMeasure(ToDisplayUnits(value), UnitCode(), precision, data_.showLeadingZero);
}

void DimensionMeasures::SetPlusMinusTolerance(MeasureWithTolerance& measure, double lower, double upper,
                                              std::uint32_t precision) const {
    pmi::PlusMinusTolerance tolerance;
    tolerance.SetBounds(MakeMeasure(lower, precision), MakeMeasure(upper, precision));
    measure.SetTolerance(std::move(tolerance));
}

void DimensionMeasures::SetLimits(MeasureWithTolerance& measure, double lower, double upper,
                                  std::uint32_t precision) const {
    measure.SetRangeLowerLimit(MakeMeasure(lower, precision));
    measure.SetRangeUpperLimit(MakeMeasure(upper, precision));
}

void DimensionMeasures::SetLimitsAndFits(MeasureWithTolerance& measure, std::wstring_view fitText) {
    pmi::LimitsAndFits fit;
    fit.SetZoneVariance(ZoneVarianceOf(fitText));
    // Splits at the first digit: "js10" gives the form "js" and the grade "10". A text without
    // digits sets the zone variance alone.
    if (const auto grade = fitText.find_first_of(L"0123456789"); grade != std::wstring_view::npos) {
        fit.SetFormVariance(KVX::UTF8String(fitText.substr(0, grade)));
        fit.SetGrade(KVX::UTF8String(fitText.substr(grade)));
    }
    pmi::PlusMinusTolerance tolerance;
    tolerance.SetToleranceClass(std::move(fit));
    measure.SetTolerance(std::move(tolerance));
}

// The alternate value wins unless it is null or suppressed by its flag: with 12 as alternate and
// 10 as primary, the result is 12, or 10 when suppressed. The result is empty when the chosen
// value is null.
std::optional<double> ModelValue(const DUxDimensionState& state) {
    const DUxDimensionData& data = state.Data();
    const bool suppressed = (data.displayFlags & DUxDimensionState::kAlternateValueSuppressed) != 0;
    const RSeRef<RDxReal> shown = data.alternateValue && !suppressed ? data.alternateValue : data.primaryValue;
    return shown ? std::optional(shown->GetValue()) : std::nullopt;
}

void AddDimensionTextModifiers(pmi::MeasureWithTolerance& measure, RSeRef<DUxDimensionState> state,
                               const std::wstring& text) {
    DimensionModifierExtractor extractor(SVxDocUtil::DocumentOf(state), text, state->Data().textFont);
    // When the extraction fails, the measure is left as it was.
    if (!extractor.Extract()) return;
    for (const auto code : extractor.Codes()) measure.AddModifierType2(code);
}

bool IsParenthesized(std::wstring_view text) { return text.starts_with(L'(') && text.ends_with(L')'); }

// A modifier that is already set is kept. Otherwise "(12.5)" is marked as a reference, while
// "12.5" leaves the measure unchanged.
void MarkReferenceByText(pmi::MeasureWithTolerance& measure, std::wstring_view text) {
    if (!measure.ModifierType1() && IsParenthesized(text)) {
        measure.SetModifierType1(pmi::MeasureModifierType1Enum::kReference);
    }
}
