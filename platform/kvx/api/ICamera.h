#pragma once

#include <cstddef>

#include "kvx/api/IObject.h"
#include "kvx/api/Plane.h"
#include "kvx/api/UnitTypeEnum.h"
#include "kvx/api/Vector.h"

namespace KVX {

class ICamera : public IObject {
public:
    enum class CameraTypeEnum { kOrthographic = 0 };

    void AcceptVisitor(IObjectVisitor& visitor) override { visitor.Visit(*this); }

    virtual CameraTypeEnum CameraType() const = 0;
    virtual IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const = 0;
    virtual KVX::Position Position() const = 0;
    virtual UnitVector Direction() const = 0;
    virtual UnitVector UpVector() const = 0;
    virtual IsValueSpecifiedEnum TargetDistance(double& distance) const = 0;
    /// The two sides of the field of view.
    virtual IsValueSpecifiedEnum Extent6(double& extent) const = 0;
    virtual IsValueSpecifiedEnum Extent5(double& extent) const = 0;
    virtual IsValueSpecifiedEnum NearClippingPlane(Plane& plane) const = 0;
    virtual IsValueSpecifiedEnum FarClippingPlane(Plane& plane) const = 0;
};

/// A camera that shows the model cut open.
class ISectionCamera : public ICamera {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::size_t SectionPlaneCount() const = 0;
    /// A default plane at or beyond the count.
    virtual Plane SectionPlane(std::size_t index) const = 0;
};

}  // namespace KVX
