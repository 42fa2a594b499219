#pragma once

#include <utility>

#include "geometry/GeometryObject.h"
#include "kvx/api/IdSet.h"

/// What curves and points share: no label, and units and styles that the creator sets right after construction. A unit
/// that was never set is answered as a specified `kNone`.
template <typename Interface, const Tolerances& kTolerances>
class WireframeObject : public GeometryObject<Interface, kTolerances> {
public:
    explicit WireframeObject(KVX::UTF8String id) : GeometryObject<Interface, kTolerances>(std::move(id)) {}

    void SetLengthUnit(KVX::UnitTypeEnum unit) { lengthUnit_ = unit; }
    void SetDisplayLengthUnit(KVX::UnitTypeEnum unit) { displayLengthUnit_ = unit; }
    void AddStyle(KVX::UTF8String styleId) { styles_.AddWithUniquenessCheck(std::move(styleId)); }

    KVX::IdSet Styles() const override { return styles_; }
    bool IsConstruction() const override { return false; }

    KVX::IsValueSpecifiedEnum LengthUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::Specify(unit, lengthUnit_);
    }
    KVX::IsValueSpecifiedEnum DisplayLengthUnit(KVX::UnitTypeEnum& unit) const override {
        return KVX::Specify(unit, displayLengthUnit_);
    }

private:
    KVX::UnitTypeEnum lengthUnit_ = KVX::UnitTypeEnum::kNone;
    KVX::UnitTypeEnum displayLengthUnit_ = KVX::UnitTypeEnum::kNone;
    KVX::IdSet styles_;
};
