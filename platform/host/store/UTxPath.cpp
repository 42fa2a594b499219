/*
 * Folds a path into a key for comparison and lookup.
 */
#include "host/store/UTxPath.h"

#include <algorithm>

#include "system/Unicode.h"

std::wstring UTxUtil::PathKey(std::wstring path) {
    // "C:/Parts/A" and "c:\parts\a" both become "c:\parts\a"; nothing else is normalized, so ".."
    // segments stay.
    std::ranges::replace(path, L'/', L'\\');
    return Unicode::ToLower(std::move(path));
}
