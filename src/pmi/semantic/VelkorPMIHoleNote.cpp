/*
 * Reads the measure of a hole note from its hole data instead of the general dimension data, for
 * the conversion that the base class runs. A missing diameter fails that conversion, whereas a
 * tolerance that is not shown merely gives the rule `kNone`. Unlike the base version, this one
 * applies no modifiers from the dimension's texts or prefix, only the reference mark by the note
 * text.
 */
#include "pmi/semantic/VelkorPMIHoleNote.h"

#include <string>

#include "host/annotation/DUxHoleNoteState.h"
#include "pmi/semantic/DimensionMeasures.h"
#include "producer/core/Mapping.h"
#include "producer/core/RSeRefCast.h"

namespace {

constexpr const wchar_t* kHoleDiameterField = L"<HDIA>";

// Stacked and linear variants share a rule, and types missing here get `kNone`.
constexpr Mapping<DUxHoleToleranceType, ToleranceRule> kHoleToleranceRules[] = {
    {DUxHoleToleranceType::kSymmetric, ToleranceRule::kSymmetric},
    {DUxHoleToleranceType::kDeviation, ToleranceRule::kDeviation},
    {DUxHoleToleranceType::kLimitsStacked, ToleranceRule::kLimits},
    {DUxHoleToleranceType::kLimitsLinear, ToleranceRule::kLimits},
    {DUxHoleToleranceType::kMaximum, ToleranceRule::kMaximum},
    {DUxHoleToleranceType::kMinimum, ToleranceRule::kMinimum},
    {DUxHoleToleranceType::kFitStacked, ToleranceRule::kFit},
    {DUxHoleToleranceType::kFitLinear, ToleranceRule::kFit},
    {DUxHoleToleranceType::kFitWithLimits, ToleranceRule::kFit},
    {DUxHoleToleranceType::kFitWithDeviations, ToleranceRule::kFit},
};

/// Whether the style, the hole feature or the note itself asks for the tolerance.
bool ToleranceApplies(const DUxHoleData& hole, const DUxDimensionStyleWrapper* wrapper) {
    const bool plainStyle = !wrapper || !wrapper->Style() || wrapper->IsDefaultStyle();
    // With a plain style and no override, the tolerance applies even if `toleranceShown` is false.
    // Otherwise that flag has to be set first.
    if (plainStyle && !hole.toleranceOverridden) return true;
    if (!hole.toleranceShown) return false;
    // A tolerance from the hole feature ignores the displayed and suppressed flags.
    return hole.toleranceSource == DUxHoleToleranceSource::kHoleFeature ||
           (hole.toleranceDisplayed && !hole.toleranceSuppressed);
}

ToleranceRule ShownToleranceRule(const DUxHoleNoteState& state, const DUxDimensionStyleWrapper* wrapper) {
    const DUxHoleData& hole = state.Hole();
    const bool wanted = ToleranceApplies(hole, wrapper) || hole.noteText.find(kHoleDiameterField) != std::wstring::npos;
    // Being absorbed or hidden wins over either request, including the one made by the diameter
    // field in the note text.
    if (!wanted || state.IsAbsorbed() || hole.allTolerancesHidden) return ToleranceRule::kNone;
    return Map(kHoleToleranceRules, hole.toleranceType).value_or(ToleranceRule::kNone);
}

}  // namespace

bool VelkorPMIHoleNote::FillMeasure(PMI3DAExtensionData::MeasureWithTolerance& measure) const {
    const auto state = RSeRefCast<DUxHoleNoteState>(State());
    if (!state || !state->Hole().diameter) return false;

    const DUxHoleData& hole = state->Hole();
    const DimensionMeasures measures(*Dimension());
    measures.SetValueAndTolerance(measure, measures.ToModelLength(hole.diameter->GetValue()), hole.precision,
                                  ShownToleranceRule(*state, Dimension()->GetStyleWrapper()), hole.tolerance);
    MarkReferenceByText(measure, hole.noteText);
    return true;
}
