#pragma once

#include "host/document/FWxFontTable.h"

namespace UCxFontUtil {

struct Comparison {
    bool sameFace = false;
};

/// Whether two fonts share their face; not when either is null.
inline Comparison CompareFonts(const FWxFont* first, const FWxFont* second) {
    if (first == nullptr || second == nullptr) return {};
    return {.sameFace = first->Format().face == second->Format().face};
}

}  // namespace UCxFontUtil
