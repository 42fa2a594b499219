#pragma once

#include <cstddef>

#include "kvx/api/ChildId.h"
#include "kvx/api/IObject.h"
#include "kvx/api/IVisible.h"
#include "kvx/api/IdSetSet.h"

namespace KVX {

/// Paths of instance ids, each ended by the id of a body.
using OccurrencePathCollection = IdSetSet;

/// Bodies that an assembly's own features put in the place of the bodies at the end of some paths.
class IAssemblyFeatureOverride : public IObject, public IVisible {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::size_t BodyCount() const = 0;
    /// Throws `GeneralException` at or beyond the count.
    virtual AssemblyFeatureOverrideChildId Body(std::size_t index) const = 0;
    virtual OccurrencePathCollection OccurrencePaths() const = 0;
};

}  // namespace KVX
