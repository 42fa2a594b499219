#pragma once

#include "kvx/api/IsValueSpecifiedEnum.h"
#include "producer/core/NamedObject.h"
#include "producer/core/Units.h"

struct Tolerances {
    double angular;
    double linear;
    double parameter;
};

/// Of curves and work features.
inline constexpr Tolerances kModelTolerances{.angular = 1e-7, .linear = 1e-6, .parameter = 1e-8};

/// Of points and sketches.
inline constexpr Tolerances kZeroTolerances{.angular = 0.0, .linear = 0.0, .parameter = 0.0};

/// Of meshes and geometric sets.
inline constexpr Tolerances kUnknownTolerances{.angular = -1.0, .linear = -1.0, .parameter = -1.0};

/// Implements what all kinds of geometry answer alike: id, label, fixed tolerances and the model's length unit.
template <typename Interface, const Tolerances& kTolerances>
class GeometryObject : public NamedObject<Interface> {
public:
    using NamedObject<Interface>::NamedObject;

    double AngularTolerance() const override { return kTolerances.angular; }
    double LinearTolerance() const override { return kTolerances.linear; }
    double ParamTolerance() const override { return kTolerances.parameter; }

    KVX::IsValueSpecifiedEnum LengthUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::Specify(unit, kModelLengthUnit);
    }
};
