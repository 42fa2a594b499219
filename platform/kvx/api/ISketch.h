#pragma once

#include <cstdint>

#include "kvx/api/IGeometry.h"
#include "kvx/api/IdSet.h"

namespace KVX {

/// Curves and points, in the coordinates that the sketch's transform places.
class ISketch : public IGeometry {
public:
    enum class SketchTypeEnum : std::uint32_t { kPlanar = 0, k3D = 1 };

    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual SketchTypeEnum SketchType() const = 0;
    virtual IdSet Curves() = 0;
    virtual IdSet Points() = 0;
    virtual IsValueSpecifiedEnum AngleUnit(UnitTypeEnum& unit) const = 0;
};

}  // namespace KVX
