#pragma once

#include <memory>

#include "host/geometry/OxGeMatrix3d.h"
#include "host/scene/SMxPrimitiveAttr.h"
#include "host/store/RSeRef.h"

/// Something drawn: a line, a text, a mesh, or a list of such items.
class SMxDisplayListItem : public RSeObject {
public:
    /// The list that holds the item; empty for an outermost list.
    RSeRef<SMxDisplayListItem> GetParent() const { return parent_; }

    bool HasTransform() const { return transform_ != nullptr; }

    /// Places the item in its list; the identity unless it has a transform of its own.
    const OxGeMatrix3d& GetTransform() const { return transform_ ? *transform_ : OxGeMatrix3d::kIdentity; }

    /// The product of the transforms of all lists around the item, without its own.
    OxGeMatrix3d GetNetXform() const;

    /// The item's own attributes; null when it has none, unless `create` makes it an empty stack.
    SMxPrimAttrStack* GetAttributes(bool create);

    /// Looks at the item's own attributes only, not at those of the lists around it.
    SmartPtr<SMxPrimitiveAttr> FindAttribute(SMxPrimitiveAttrType::EPrimitiveAttrType type) const;

    /// Gives a new, transient item the parent, the transform and the attributes of the one it replaces.
    void StandInFor(const SMxDisplayListItem& original);

    // Authoring.
    void SetTransform(const OxGeMatrix3d& transform) { transform_ = std::make_unique<OxGeMatrix3d>(transform); }

private:
    friend class SMxDisplayList;

    RSeRef<SMxDisplayListItem> parent_;
    std::unique_ptr<OxGeMatrix3d> transform_;
    std::unique_ptr<SMxPrimAttrStack> attributes_;
};
