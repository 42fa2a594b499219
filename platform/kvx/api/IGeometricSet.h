#pragma once

#include <cstddef>

#include "kvx/api/ChildId.h"
#include "kvx/api/IGeometry.h"

namespace KVX {

/// Geometry that belongs together, such as the surfaces of one feature.
class IGeometricSet : public IGeometry {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::size_t ChildCount() const = 0;
    virtual GeometricSetChildId ChildId(std::size_t index) const = 0;
};

}  // namespace KVX
