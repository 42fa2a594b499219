#pragma once

#include "host/document/FWxFontTable.h"

namespace UCxFontUtil {

struct Comparison {
    bool sameFace = false;
    bool sameHeight = false;
    bool sameWeight = false;
    bool sameSlant = false;
};

/// What two fonts have in common; nothing when either is null.
inline Comparison CompareFonts(const FWxFont* first, const FWxFont* second) {
    if (first == nullptr || second == nullptr) return {};
    const FWxFontFormat& a = first->Format();
    const FWxFontFormat& b = second->Format();
    return {a.face == b.face, a.height == b.height, a.bold == b.bold, a.italic == b.italic};
}

}  // namespace UCxFontUtil
