#include "geometry/style/ItemStyles.h"

#include <memory>

#include "geometry/style/StyleCreation.h"
#include "host/scene/SMxColorPrimAttr.h"
#include "host/scene/SMxLineStylePrimAttr.h"

using SMxPrimitiveAttrType::EPrimitiveAttrType;

SmartPtr<SMxPrimitiveAttr> FindPrimitiveAttribute(RSeRef<SMxDisplayListItem> item, EPrimitiveAttrType type) {
    for (; item; item = item->GetParent()) {
        const SMxPrimAttrStack* attributes = item->GetAttributes(/*create=*/false);
        if (attributes == nullptr) continue;
        if (auto attribute = attributes->Find(type)) return attribute;
    }
    return nullptr;
}

void CreateItemLineStyle(RSeRef<SMxDisplayListItem> item, KVX::UTF8String& id) {
    constexpr GRxColor kOpaqueBlack{0, 0, 0, 1};
    const auto color =
        std::dynamic_pointer_cast<SMxColorPrimAttr>(FindPrimitiveAttribute(item, EPrimitiveAttrType::kColor));
    const auto line =
        std::dynamic_pointer_cast<SMxLineStylePrimAttr>(FindPrimitiveAttribute(item, EPrimitiveAttrType::kLineStyle));
    CreateLineStyle(color ? color->GetColor() : kOpaqueBlack, line ? line->GetLineStyle() : GRxLineStyle(), id);
}
