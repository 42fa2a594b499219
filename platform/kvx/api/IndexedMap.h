#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "kvx/api/HashIndex.h"
#include "kvx/api/TextPool.h"

namespace KVX {

/// A view of a key that is a text; any other key as it is.
template <typename Key>
auto ViewOf(const Key& key) {
    if constexpr (requires { key.Str(); }) {
        return std::basic_string_view(key.Str().data(), key.Str().size());
    } else if constexpr (std::is_same_v<Key, std::wstring>) {
        return std::wstring_view(key);
    } else {
        return key;
    }
}

/// A map that only grows, for what a run records of each of its objects. Its entries lie in the order of adding, and
/// keys that are texts in a pool, so that filling and freeing a large one run through memory in that order too. The
/// entries never move.
template <typename Key, typename Value>
class IndexedMap {
public:
    using key_type = Key;
    using mapped_type = Value;

    bool IsEmpty() const { return entries_.empty(); }

    /// Null when the map does not hold the key.
    const Value* Find(const Key& key) const {
        const auto position = PositionOf(ViewOf(key), HashOf(key));
        return position ? &entries_[*position].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value, which is made from `initial` when the key is new; and whether it is.
    template <typename... Arguments>
    std::pair<Value&, bool> FindOrAdd(const Key& key, Arguments&&... initial) {
        const std::size_t hash = HashOf(key);
        if (const auto position = PositionOf(ViewOf(key), hash)) return {entries_[*position].second, false};

        entries_.emplace_back(std::piecewise_construct, std::tuple(Keep(key)),
                              std::forward_as_tuple(std::forward<Arguments>(initial)...));
        index_.Add(hash, entries_.size() - 1);
        return {entries_.back().second, true};
    }

    void Assign(const Key& key, Value value) { FindOrAdd(key).first = std::move(value); }

    void Clear() { *this = IndexedMap(); }

private:
    using View = decltype(ViewOf(std::declval<Key>()));

    static std::size_t HashOf(const Key& key) { return std::hash<View>{}(ViewOf(key)); }

    View Keep(const Key& key) {
        if constexpr (std::is_same_v<View, Key>) {
            return key;
        } else {
            return texts_.Keep(ViewOf(key));
        }
    }

    auto PositionOf(const View& key, std::size_t hash) const {
        return index_.Find(hash, [&](std::size_t position) { return entries_[position].first == key; });
    }

    TextPool texts_;
    std::deque<std::pair<View, Value>> entries_;
    HashIndex index_;
};

}  // namespace KVX
