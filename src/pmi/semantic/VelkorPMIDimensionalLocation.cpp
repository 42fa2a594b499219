/*
 * Builds a linear distance between exactly two targets; targets and value must both be set before
 * orientation and delivery, and lacking either delivers nothing.
 */
#include "pmi/semantic/VelkorPMIDimensionalLocation.h"

#include <utility>

namespace pmi = PMI3DAExtensionData;

bool VelkorPMIDimensionalLocation::CreateSemanticPMI() {
    auto location = Registry().Make<pmi::DimensionalLocation>(SemanticKind::kDimensionalLocation);
    location->SetLinearDistanceSubtype(pmi::LinearDistanceSubtypeEnum::kLinearDistance);
    if (!SetTargets(*location) || !SetValue(*location)) return false;

    SetOrientation(*location, DimensionMode::kLocation);
    Deliver(std::move(location));
    return true;
}
