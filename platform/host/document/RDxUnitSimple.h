#pragma once

#include "host/store/RSeRef.h"

class RDxUnitManager;

/// Names the document whose model values a unit converts. Every document of this host models in centimetres and
/// radians, so all contexts convert alike.
class RDxUnitContext {
public:
    explicit RDxUnitContext(const RSeRef<RDxUnitManager>& /*manager*/) {}
};

/// A unit of length or angle: a multiple of one of the host's basic units.
class RDxUnitSimple : public RSeObject {
public:
    enum class EType {
        kMetre = 3002,
        kMicron = 3003,
        kInch = 3004,
        kFoot = 3005,
        kYard = 3006,
        kRadian = 6002,
        kDegree = 6003,
        kGrad = 6004,
    };

    /// The millimetre is `kMetre` with the factor 0.001.
    explicit RDxUnitSimple(EType type, double factor = 1.0) : type_(type), factor_(factor) {}

    EType GetType() const { return type_; }
    double GetFactor(const RDxUnitContext& /*context*/) const { return factor_; }

    /// A model value, expressed in this unit.
    double Convert(const RDxUnitContext& context, double modelValue) const;

private:
    EType type_;
    double factor_;
};
