#pragma once

#include "kvx/api/FileProperties.h"
#include "kvx/api/IAttributeSets.h"
#include "kvx/api/IObject.h"
#include "kvx/api/IUnit.h"

namespace KVX {

/// A definition, part or assembly, that any number of instances may share.
class IComponent : public IObject, public IAttributeSets, public IUnit {
public:
    /// Null when there are none. The component owns them.
    virtual const KVX::FileProperties* FileProperties() = 0;

    /// The ids of other configurations of this component.
    virtual IdSet ConfigurationSet() const { return {}; }

    /// The unit of the component's angles.
    virtual IsValueSpecifiedEnum AngleUnit(UnitTypeEnum& unit) const = 0;
};

}  // namespace KVX
