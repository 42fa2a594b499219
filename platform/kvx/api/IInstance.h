#pragma once

#include "kvx/api/ChildId.h"
#include "kvx/api/IObject.h"
#include "kvx/api/ITransformable.h"
#include "kvx/api/IUnit.h"
#include "kvx/api/IdSet.h"

namespace KVX {

/// One placement of a component in an assembly. The net values take the assemblies above it into account.
class IInstance : public ITransformable, public IObject, public IUnit {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    /// The component, or a file that holds it.
    virtual InstanceChildId ChildId() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsNetVisible() const = 0;
    virtual IdSet Styles() const = 0;
    virtual IdSet NetStyles() const = 0;
    virtual IsValueSpecifiedEnum AngleUnit(UnitTypeEnum& unit) const = 0;
};

}  // namespace KVX
