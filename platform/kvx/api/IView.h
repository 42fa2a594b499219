#pragma once

#include <cstddef>

#include "kvx/api/IObject.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/Matrix3d.h"

namespace KVX {

/// A saved way of looking at a component: its cameras, and the members that it shows, hides or styles.
class IView : public IObject {
public:
    enum class ViewTypeEnum { kModel = 0 };

    void AcceptVisitor(IObjectVisitor& visitor) final { visitor.Visit(*this); }

    virtual bool IsActive() const = 0;
    virtual std::size_t MemberCount() const = 0;
    /// The ids from the component down to the member. The member queries answer their default beyond the count.
    virtual IdSet Member(std::size_t index) const = 0;
    virtual bool IsMemberVisible(std::size_t index) const = 0;
    virtual Matrix3d MemberTransform(std::size_t index) const = 0;
    virtual IdSet MemberStyles(std::size_t index) const = 0;
    virtual IdSet Cameras() const = 0;
    virtual ViewTypeEnum ViewType() const = 0;
};

}  // namespace KVX
