#pragma once

#include <vector>

#include "kvx/api/UTF8String.h"
#include "pmi/graphics/DrawnItems.h"

/// What one element of a callout is made from: one text, or the other items of one display list that share a style.
struct CalloutElementRecord {
    std::vector<DrawnItem> items;
    KVX::UTF8String lineStyleId;
};
