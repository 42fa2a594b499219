#pragma once

#include "kvx/api/IObject.h"
#include "kvx/api/ITransformable.h"
#include "kvx/api/IUnit.h"
#include "kvx/api/IdSet.h"

namespace KVX {

/// Anything with a shape. The net values take its owners into account.
class IGeometry : public IObject, public ITransformable, public IUnit {
public:
    /// A negative tolerance is unknown.
    virtual double AngularTolerance() const = 0;
    virtual double LinearTolerance() const = 0;
    virtual double ParamTolerance() const = 0;

    virtual bool IsVisible() const { return true; }
    virtual bool IsNetVisible() const { return IsVisible(); }
    virtual IdSet Styles() const { return {}; }
    virtual IdSet NetStyles() const { return {}; }
};

}  // namespace KVX
