#pragma once

#include <utility>

#include "kvx/api/ChildId.h"
#include "kvx/api/IInstance.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/Matrix3d.h"
#include "producer/core/NamedObject.h"

/// How an occurrence looks in its own assembly, and, net, as seen from the root.
struct InstanceAppearance {
    bool visible = true;
    bool netVisible = true;
    KVX::IdSet styles;
    KVX::IdSet netStyles;
};

namespace KVX {

/// One occurrence of a component in an assembly definition. It holds plain values, all set by the walk.
class VelkorInstance final : public NamedObject<IInstance> {
public:
    VelkorInstance(UTF8String id, UTF16String label, const Matrix3d& transform, InstanceChildId childId)
        : NamedObject(std::move(id), std::move(label)), childId_(std::move(childId)), transform_(transform) {}

    const Matrix3d* Transform() const override { return &transform_; }
    InstanceChildId ChildId() const override { return childId_; }

    bool IsVisible() const override { return appearance_.visible; }
    bool IsNetVisible() const override { return appearance_.netVisible; }
    IdSet Styles() const override { return appearance_.styles; }
    IdSet NetStyles() const override { return appearance_.netStyles; }

    /// Always specified, also while they are `kNone`.
    IsValueSpecifiedEnum AngleUnit(UnitTypeEnum& unit) const override { return Specify(unit, angleUnit_); }
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override { return Specify(unit, lengthUnit_); }
    IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override {
        return Specify(unit, displayAngleUnit_);
    }
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override {
        return Specify(unit, displayLengthUnit_);
    }

    /// Specified unless it is empty.
    IsValueSpecifiedEnum VersionPersistentId(UTF8String& id) const override;

    /// Covers neither the id nor the order of the styles.
    IsValueSpecifiedEnum ChangeKey(SnapshotVersionEnum version, UTF8String& key) override;

    void SetAngleUnit(UnitTypeEnum unit) { angleUnit_ = unit; }
    void SetLengthUnit(UnitTypeEnum unit) { lengthUnit_ = unit; }
    void SetDisplayAngleUnit(UnitTypeEnum unit) { displayAngleUnit_ = unit; }
    void SetDisplayLengthUnit(UnitTypeEnum unit) { displayLengthUnit_ = unit; }
    void SetAppearance(InstanceAppearance appearance) { appearance_ = std::move(appearance); }
    void SetVersionPersistentId(UTF8String id) { versionId_ = std::move(id); }

private:
    InstanceChildId childId_;
    Matrix3d transform_;
    UnitTypeEnum angleUnit_ = UnitTypeEnum::kNone;
    UnitTypeEnum lengthUnit_ = UnitTypeEnum::kNone;
    UnitTypeEnum displayAngleUnit_ = UnitTypeEnum::kNone;
    UnitTypeEnum displayLengthUnit_ = UnitTypeEnum::kNone;
    InstanceAppearance appearance_;
    UTF8String versionId_;
};

}  // namespace KVX
