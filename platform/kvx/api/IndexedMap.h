#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "kvx/api/HashIndex.h"

namespace KVX {

/// A map that only grows, for what a run records of each of its objects. Its entries lie in the order of adding, so
/// that filling and freeing a large one run through memory in that order too. They never move.
template <typename Key, typename Value>
class IndexedMap {
public:
    using key_type = Key;
    using mapped_type = Value;

    bool IsEmpty() const { return entries_.empty(); }

    /// Null when the map does not hold the key.
    const Value* Find(const Key& key) const {
        const auto position = PositionOf(key, std::hash<Key>{}(key));
        return position ? &entries_[*position].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value, which is `initial` when the key is new; and whether it is.
    std::pair<Value&, bool> FindOrAdd(Key key, Value initial = {}) {
        const std::size_t hash = std::hash<Key>{}(key);
        if (const auto position = PositionOf(key, hash)) return {entries_[*position].second, false};
        Value& value = entries_.emplace_back(std::move(key), std::move(initial)).second;
        index_.Add(hash, entries_.size() - 1);
        return {value, true};
    }

    void Assign(Key key, Value value) { FindOrAdd(std::move(key)).first = std::move(value); }
    void Clear() { *this = IndexedMap(); }

private:
    auto PositionOf(const Key& key, std::size_t hash) const {
        return index_.Find(hash, [&](std::size_t position) { return entries_[position].first == key; });
    }

    std::deque<std::pair<Key, Value>> entries_;
    HashIndex index_;
};

}  // namespace KVX
