#pragma once

#include <utility>

#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"
#include "kvx/api/ICamera.h"
#include "producer/core/NamedObject.h"
#include "producer/core/Units.h"

/// The camera of a design view in the host's terms.
struct DesignViewCamera {
    OxGePoint3d target;
    OxGePoint3d eye;
    double width = 0;
    double height = 0;
    double nearDistance = 0;
    double farDistance = 0;
    OxGeVector3d up;
};

/// The same in the framework's terms. A camera whose eye is at its target looks along -Z.
struct VelkorCameraData {
    explicit VelkorCameraData(const DesignViewCamera& camera);

    KVX::UnitVector up;
    KVX::UnitVector direction;
    KVX::Position eye;
    KVX::Plane nearPlane;
    KVX::Plane farPlane;
    double extent6;
    double extent5;
    double targetDistance;
};

/// Answers what all cameras answer, for `KVX::ICamera` or an interface derived from it.
template <typename Interface>
class CameraObject : public NamedObject<Interface> {
public:
    CameraObject(KVX::UTF8String id, KVX::UTF16String label, const DesignViewCamera& camera)
        : NamedObject<Interface>(std::move(id), std::move(label)), data_(camera) {}

    KVX::ICamera::CameraTypeEnum CameraType() const override { return KVX::ICamera::CameraTypeEnum::kOrthographic; }
    KVX::IsValueSpecifiedEnum LengthUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::Specify(unit, kModelLengthUnit);
    }

    KVX::Position Position() const override { return data_.eye; }
    KVX::UnitVector Direction() const override { return data_.direction; }
    KVX::UnitVector UpVector() const override { return data_.up; }

    KVX::IsValueSpecifiedEnum TargetDistance(double& distance) const override {
        return KVX::Specify(distance, data_.targetDistance);
    }
    KVX::IsValueSpecifiedEnum Extent6(double& extent) const override { return KVX::Specify(extent, data_.extent6); }
    KVX::IsValueSpecifiedEnum Extent5(double& extent) const override { return KVX::Specify(extent, data_.extent5); }
    KVX::IsValueSpecifiedEnum NearClippingPlane(KVX::Plane& plane) const override {
        return KVX::Specify(plane, data_.nearPlane);
    }
    KVX::IsValueSpecifiedEnum FarClippingPlane(KVX::Plane& plane) const override {
        return KVX::Specify(plane, data_.farPlane);
    }

private:
    VelkorCameraData data_;
};

/// The camera of a design view without a section.
class VelkorCamera final : public CameraObject<KVX::ICamera> {
public:
    using CameraObject::CameraObject;
};
