/*
 * Works out where an item stands by climbing its parents, and allocates its attribute stack only
 * on request.
 */
#include "host/scene/SMxDisplayListItem.h"

OxGeMatrix3d SMxDisplayListItem::GetNetXform() const {
    // The outermost transform stands leftmost and acts last: for an item in list B within list A,
    // the result is A * B.
    return parent_ ? parent_->GetNetXform() * parent_->GetTransform() : OxGeMatrix3d::kIdentity;
}

SMxPrimAttrStack* SMxDisplayListItem::GetAttributes(bool create) {
    if (create && !attributes_) attributes_ = std::make_unique<SMxPrimAttrStack>();
    return attributes_.get();
}

SmartPtr<SMxPrimitiveAttr> SMxDisplayListItem::FindAttribute(SMxPrimitiveAttrType::EPrimitiveAttrType type) const {
    return attributes_ ? attributes_->Find(type) : nullptr;
}

void SMxDisplayListItem::StandInFor(const SMxDisplayListItem& original) {
    parent_ = original.parent_;
    // Copied, since each item owns its transform and its stack alone.
    if (original.transform_) SetTransform(*original.transform_);
    if (original.attributes_) *GetAttributes(true) = *original.attributes_;
}
