#pragma once

#include "host/scene/SMxDisplayListItem.h"
#include "host/scene/SMxPrimitiveAttr.h"
#include "host/store/RSeRef.h"
#include "kvx/api/UTF8String.h"

/// The attribute of the item, else that of the nearest list around it that has one; null when none has.
SmartPtr<SMxPrimitiveAttr> FindPrimitiveAttribute(RSeRef<SMxDisplayListItem> item,
                                                  SMxPrimitiveAttrType::EPrimitiveAttrType type);

/// Creates the line style that the item is drawn in: black and continuous where no attribute says otherwise.
void CreateItemLineStyle(RSeRef<SMxDisplayListItem> item, KVX::UTF8String& id);
