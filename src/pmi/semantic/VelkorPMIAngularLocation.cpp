/*
 * Builds the semantic object of an angle dimension and delivers it once its targets and value are
 * set.
 */
#include "pmi/semantic/VelkorPMIAngularLocation.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "pmi/semantic/DimensionMeasures.h"

namespace pmi = PMI3DAExtensionData;

namespace {

pmi::AngleRelatorEnum RelatorOf(double radians) {
    constexpr double kStraightAngleTolerance = 0.0001;
    if (std::abs(radians - std::numbers::pi) < kStraightAngleTolerance) return pmi::AngleRelatorEnum::kEqual;
    return radians < std::numbers::pi ? pmi::AngleRelatorEnum::kSmall : pmi::AngleRelatorEnum::kLarge;
}

}  // namespace

bool VelkorPMIAngularLocation::CreateSemanticPMI() {
    auto angle = Registry().Make<pmi::AngularLocation>(SemanticKind::kAngularLocation);
    // Failing here delivers nothing.
    if (!SetTargets(*angle) || !SetValue(*angle)) return false;

    angle->SetName(u"angle dimension");
    if (const auto radians = ModelValue(*State())) angle->SetAngleRelator(RelatorOf(*radians));
    Deliver(std::move(angle));
    return true;
}
