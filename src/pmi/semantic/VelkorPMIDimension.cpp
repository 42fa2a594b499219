/*
 * Provides the steps that derived dimensions string together in `CreateSemanticPMI`: targets,
 * value, orientation, delivery. The first two report failure, upon which the caller gives up
 * before delivering. `SetValue` must succeed before `SetOrientation`, because it checks the state
 * and with it the host dimension, which the later step dereferences. `FillMeasure` is virtual, so
 * a derived class can take the value from another kind of state.
 */
#include "pmi/semantic/VelkorPMIDimension.h"

#include <utility>

#include "pmi/semantic/DimensionMeasures.h"
#include "producer/core/Mapping.h"
#include "producer/core/RSeRefCast.h"

namespace pmi = PMI3DAExtensionData;

namespace {

// Types missing here get `ToleranceRule::kNone` in `FillMeasure`. Both fit types share one rule.
constexpr Mapping<DUxToleranceType, ToleranceRule> kToleranceRules[] = {
    {DUxToleranceType::kFit, ToleranceRule::kFit},
    {DUxToleranceType::kFitWithDeviations, ToleranceRule::kFit},
    {DUxToleranceType::kLimits, ToleranceRule::kLimits},
    {DUxToleranceType::kMaximum, ToleranceRule::kMaximum},
    {DUxToleranceType::kMinimum, ToleranceRule::kMinimum},
    {DUxToleranceType::kSymmetric, ToleranceRule::kSymmetric},
    {DUxToleranceType::kDeviation, ToleranceRule::kDeviation},
};

// Other prefix kinds set no modifier through this table; `kSecondText` instead makes `FillMeasure`
// read the second text.
constexpr Mapping<DUxPrefixKind, pmi::MeasureModifierType1Enum> kPrefixModifiers[] = {
    {DUxPrefixKind::kBasic, pmi::MeasureModifierType1Enum::kBasic},
    {DUxPrefixKind::kReference, pmi::MeasureModifierType1Enum::kReference},
};

}  // namespace

RSeRef<DUx3DDimension> VelkorPMIDimension::Dimension() const { return RSeRefCast<DUx3DDimension>(Annotation()); }

RSeRef<DUxDimensionState> VelkorPMIDimension::State() const {
    const RSeRef<DUx3DDimension> dimension = Dimension();
    return dimension ? dimension->GetState() : RSeRef<DUxDimensionState>();
}

bool VelkorPMIDimension::SetTargets(pmi::DimensionalLocation& location) const {
    const auto targets = Targets();
    if (targets.size() != 2) return false;
    // The count is checked first, so a wrong number adopts nothing. If the value turns out to be
    // missing later, the two aspects stay adopted.
    for (const KVX::UTF8String& target : targets) AdoptIfUnowned(target);
    location.SetRelatedTargetId(targets[0]);
    location.SetRelatingTargetId(targets[1]);
    return true;
}

bool VelkorPMIDimension::SetValue(pmi::Dimension& dimension) const {
    // Filled apart from the dimension, so that a failure leaves the dimension untouched. The state
    // is checked here because `FillMeasure` dereferences it.
    pmi::MeasureWithTolerance measure;
    if (!State() || !FillMeasure(measure)) return false;
    dimension.SetValue(std::move(measure));
    return true;
}

void VelkorPMIDimension::SetOrientation(pmi::Dimension& dimension, DimensionMode mode) const {
    if (const auto rotation = DimensionOrientation(*Dimension(), mode)) dimension.SetOrientation(*rotation);
}

void VelkorPMIDimension::Deliver(std::unique_ptr<pmi::Dimension> dimension) {
    dimensionIds_ = {AddObject(std::move(dimension))};
}

bool VelkorPMIDimension::FillMeasure(pmi::MeasureWithTolerance& measure) const {
    const RSeRef<DUxDimensionState> state = State();
    const auto value = ModelValue(*state);
    if (!value) return false;

    const DUxDimensionData& data = state->Data();
    const ToleranceRule rule = Map(kToleranceRules, data.toleranceType).value_or(ToleranceRule::kNone);
    DimensionMeasures(*Dimension()).SetValueAndTolerance(measure, *value, data.precision, rule, data.tolerance);

    AddDimensionTextModifiers(measure, state, data.text);
    if (data.prefixKind == DUxPrefixKind::kSecondText) AddDimensionTextModifiers(measure, state, data.secondText);
    if (const auto modifier = Map(kPrefixModifiers, data.prefixKind)) measure.SetModifierType1(*modifier);
    MarkReferenceByText(measure, data.text);
    return true;
}
