#pragma once

#include "geometry/mesh/TriangleMesh.h"

/// A mesh that shows the display length unit of the part or assembly it belongs to.
class ModelMesh : public TriangleMesh {
public:
    using TriangleMesh::TriangleMesh;

    /// Specified even while it is not set.
    KVX::IsValueSpecifiedEnum DisplayLengthUnit(KVX::UnitTypeEnum& unit) const final {
        return KVX::Specify(unit, DisplayLengthUnitValue());
    }
    KVX::UnitTypeEnum DisplayLengthUnitValue() const { return displayLengthUnit_; }
    void SetDisplayLengthUnit(KVX::UnitTypeEnum unit) { displayLengthUnit_ = unit; }

private:
    KVX::UnitTypeEnum displayLengthUnit_ = KVX::UnitTypeEnum::kNone;
};
