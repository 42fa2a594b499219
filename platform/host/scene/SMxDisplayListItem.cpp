#include "host/scene/SMxDisplayListItem.h"

OxGeMatrix3d SMxDisplayListItem::GetNetXform() const {
    return parent_ ? parent_->GetNetXform() * parent_->GetTransform() : OxGeMatrix3d::kIdentity;
}

SMxPrimAttrStack* SMxDisplayListItem::GetAttributes(bool create) {
    if (create && !attributes_) attributes_ = std::make_unique<SMxPrimAttrStack>();
    return attributes_.get();
}

SmartPtr<SMxPrimitiveAttr> SMxDisplayListItem::FindAttribute(SMxPrimitiveAttrType::EPrimitiveAttrType type) const {
    return attributes_ ? attributes_->Find(type) : nullptr;
}
