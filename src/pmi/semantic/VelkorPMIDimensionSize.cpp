/*
 * Turns a dimension on a single feature into a `DimensionalSize`, using the value, orientation and
 * delivery steps of the base. The order of the steps is fixed here, while `FillMeasure` stays open
 * to derived classes.
 */
#include "pmi/semantic/VelkorPMIDimensionSize.h"

#include <utility>

#include "producer/core/Mapping.h"

namespace pmi = PMI3DAExtensionData;

namespace {

using Subtype = pmi::DimensionalSizeSubtypeEnum;

// Several forms share a subtype, and a form missing here leaves the subtype unset.
constexpr Mapping<DUxDimensionForm, Subtype> kSubtypes[] = {
    {DUxDimensionForm::kDiameter, Subtype::kDiameter},
    {DUxDimensionForm::kLinearDiameter, Subtype::kDiameter},
    {DUxDimensionForm::kRadius, Subtype::kRadius},
    {DUxDimensionForm::kControlledRadius, Subtype::kRadius},
    {DUxDimensionForm::kForeshortenedRadius, Subtype::kRadius},
    {DUxDimensionForm::kSphericalDiameter, Subtype::kSphericalDiameter},
    {DUxDimensionForm::kSphericalRadius, Subtype::kSphericalRadius},
    {DUxDimensionForm::kArcLength, Subtype::kCurveLength},
};

}  // namespace

bool VelkorPMIDimensionSize::CreateSemanticPMI() {
    auto size = Registry().Make<pmi::DimensionalSize>(SemanticKind::kDimensionalSize);
    if (!SetTarget(*size) || !SetValue(*size)) return false;

    // `SetValue` has succeeded, so the state exists and can be dereferenced.
    if (const auto subtype = Map(kSubtypes, State()->Data().form)) size->SetDimensionalSizeSubtype(*subtype);
    SetOrientation(*size, DimensionMode::kSize);
    Deliver(std::move(size));
    return true;
}

bool VelkorPMIDimensionSize::SetTarget(pmi::DimensionalSize& size) const {
    const auto targets = Targets();
    if (targets.size() != 1) return false;
    AdoptIfUnowned(targets.front());
    size.SetTargetId(targets.front());
    return true;
}
