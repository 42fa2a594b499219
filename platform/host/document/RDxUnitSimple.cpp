/*
 * Converts by dividing a model value by the unit's size, that of its basic unit times its factor.
 */
#include "host/document/RDxUnitSimple.h"

#include <numbers>

namespace {

/// In centimetres or radians.
double SizeOf(RDxUnitSimple::EType type) {
    using enum RDxUnitSimple::EType;
    switch (type) {
        case kMetre: return 100.0;
        case kMicron: return 1e-4;
        case kInch: return 2.54;
        case kFoot: return 30.48;
        case kYard: return 91.44;
        case kRadian: return 1.0;
        case kDegree: return std::numbers::pi / 180.0;
        case kGrad: return std::numbers::pi / 200.0;
    }
    // Reached only by a value outside the enumeration.
    return 1.0;
}

}  // namespace

double RDxUnitSimple::Convert(const RDxUnitContext& context, double modelValue) const {
    // A millimetre measures 100 * 0.001 = 0.1 cm, so 2.54 cm becomes 25.4.
    return modelValue / (SizeOf(type_) * GetFactor(context));
}
