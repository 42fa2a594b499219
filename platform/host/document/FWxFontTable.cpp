#include "host/document/FWxFontTable.h"

#include <algorithm>

FWxFontIndex FWxFontTable::FindOrAdd(const FWxFontFormat& format) {
    auto found = std::ranges::find(fonts_, format, &FWxFont::Format);
    if (found == fonts_.end()) found = fonts_.emplace(found, format);
    return kStandardFont + static_cast<FWxFontIndex>(found - fonts_.begin());
}
