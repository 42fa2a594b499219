#pragma once

#include <cstddef>

#include "kvx/api/ChildId.h"
#include "kvx/api/IComponent.h"

namespace KVX {

/// A component made of geometry and annotations.
class IPart : public IComponent {
public:
    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual std::size_t ChildCount() const = 0;
    /// Throws `GeneralException` at or beyond the count, and for a child that cannot be made.
    virtual PartChildId Child(std::size_t index) = 0;
};

}  // namespace KVX
