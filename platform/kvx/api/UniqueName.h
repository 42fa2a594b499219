#pragma once

#include <cstddef>
#include <utility>

#include "kvx/api/IndexedMap.h"
#include "kvx/api/UTF16String.h"

namespace KVX {

/// Hands out names, none of them twice.
class UniqueName {
public:
    /// What stands between a base name and its number; "_" until it is set.
    void SetDelimiter(UTF16String delimiter) { delimiter_ = std::move(delimiter); }

    /// `base` itself while that is free, else `base`, the delimiter and the lowest number from 1 that gives a free
    /// name.
    UTF16String MakeUniqueName(const UTF16String& base);

private:
    UTF16String delimiter_ = u"_";
    /// Every name handed out, with the last number tried on it as a base.
    IndexedMap<UTF16String, std::size_t> lastNumbers_;
};

}  // namespace KVX
