/*
 * Fills the open-addressing table that `Find` probes, doubling it before more than half would be
 * taken.
 */
#include "kvx/api/HashIndex.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace KVX {

void HashIndex::Add(std::size_t hash, std::size_t position) {
    // `kFree` marks an empty entry, so it can't serve as a position.
    if (position >= kFree) throw std::length_error("The list is too long to index.");
    // With 64 entries, the 33rd addition finds 66 > 64 and grows the table to 128.
    if (2 * (taken_ + 1) > entries_.size()) {
        constexpr std::size_t kSmallest = 64;
        const auto old = std::exchange(entries_, std::vector<Entry>(std::max(kSmallest, 2 * entries_.size())));
        // An entry's home depends on the table's size, so each one is placed anew.
        for (const Entry entry : old) {
            if (entry.position != kFree) Place(entry);
        }
    }
    Place({.tag = TagOf(hash), .position = static_cast<std::uint32_t>(position)});
    ++taken_;
}

// The loop ends only because `Add` keeps free entries in the table.
void HashIndex::Place(Entry entry) {
    std::size_t i = HomeOf(entry.tag);
    while (entries_[i].position != kFree) i = After(i);
    entries_[i] = entry;
}

}  // namespace KVX
