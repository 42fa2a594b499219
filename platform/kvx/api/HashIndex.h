#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace KVX {

/// Finds positions in somebody else's list by the hash of what stands there. It is one flat table: with a hundred
/// thousand ids a lookup costs a single cache miss, where a table of nodes costs several.
class HashIndex {
public:
    /// A position that was added under this hash and for which `matches` holds.
    template <typename Matches>
    std::optional<std::size_t> Find(std::size_t hash, const Matches& matches) const {
        if (entries_.empty()) return std::nullopt;
        const std::uint32_t tag = TagOf(hash);
        for (std::size_t i = HomeOf(tag); entries_[i].position != kFree; i = After(i)) {
            if (entries_[i].tag == tag && matches(entries_[i].position)) return entries_[i].position;
        }
        return std::nullopt;
    }

    /// Throws `std::length_error` for a position that does not fit in 32 bits.
    void Add(std::size_t hash, std::size_t position);

private:
    static constexpr std::uint32_t kFree = UINT32_MAX;
    static constexpr int kTagBits = 32;

    struct Entry {
        std::uint32_t tag = 0;
        std::uint32_t position = kFree;
    };

    /// Multiplying spreads hashes that differ in few bits, as those of addresses do.
    static std::uint32_t TagOf(std::uint64_t hash) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        return static_cast<std::uint32_t>(hash * kGoldenRatio >> kTagBits);
    }
    std::size_t HomeOf(std::uint64_t tag) const { return tag * entries_.size() >> kTagBits; }
    std::size_t After(std::size_t i) const { return i + 1 < entries_.size() ? i + 1 : 0; }

    void Place(Entry entry);

    /// At most half of them are taken.
    std::vector<Entry> entries_;
    std::size_t taken_ = 0;
};

}  // namespace KVX
