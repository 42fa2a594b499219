#pragma once

#include <cstddef>

#include "kvx/api/ChildId.h"
#include "kvx/api/IComponent.h"
#include "kvx/api/IdSet.h"

namespace KVX {

/// A component made of instances. An override changes what lies at the end of a path: the ids of the instances from
/// this assembly downwards, which the id of one body may follow.
class IAssembly : public IComponent {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::size_t ChildCount() const = 0;
    /// Throws `GeneralException` at or beyond the count.
    virtual AssemblyChildId Child(std::size_t index) const = 0;

    virtual std::size_t VisibilityOverrideCount() const = 0;
    virtual void VisibilityOverride(std::size_t index, IdSet& path, bool& visible) const = 0;
    virtual std::size_t StyleOverrideCount() const = 0;
    virtual void StyleOverride(std::size_t index, IdSet& path, IdSet& styles) const = 0;
};

}  // namespace KVX
