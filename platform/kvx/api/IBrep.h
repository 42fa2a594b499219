#pragma once

#include "kvx/api/IGeometry.h"
#include "kvx/api/ISubEntityStyles.h"
#include "kvx/api/ISubObjectPersistentIds.h"

namespace KVX {

/// An exact body. `BRKBrep` gives access to its topology.
class IBrep : public IGeometry, public ISubEntityStyles, public ISubObjectPersistentIds {
public:
    enum class ProducerGeometryTypeEnum { kUnknown = 0, kSolid = 2, kSurface = 3, kWire = 5 };

    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual ProducerGeometryTypeEnum SrcGeomType() const = 0;
};

}  // namespace KVX
