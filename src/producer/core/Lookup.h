#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "kvx/api/IndexedMap.h"

/// The value that a map holds for `key`; null when it holds none.
template <typename Map>
    requires requires(Map map) { map.end(); }
auto* Lookup(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

template <typename Key, typename Value>
const Value* Lookup(const KVX::IndexedMap<Key, Value>& map, const std::type_identity_t<Key>& key) {
    return map.Find(key);
}

/// Copies that value to `out`. False, with `out` untouched, when there is none.
template <typename Map>
bool Lookup(const Map& map, const typename Map::key_type& key, typename Map::mapped_type& out) {
    const auto* value = Lookup(map, key);
    if (value != nullptr) out = *value;
    return value != nullptr;
}

/// A copy of that value; the type's default when there is none.
template <typename Map>
typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto* value = Lookup(map, key);
    return value != nullptr ? *value : typename Map::mapped_type();
}

/// `list.at(index)`, with the message that consumers know whatever the standard library.
template <typename T>
const T& CheckedAt(const std::vector<T>& list, std::size_t index) {
    if (index >= list.size()) throw std::out_of_range("invalid vector<T> subscript");
    return list[index];
}
