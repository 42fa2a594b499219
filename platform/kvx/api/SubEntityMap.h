#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "kvx/api/UTF8String.h"

namespace KVX {

/// A value for some of an object's faces, edges or segments, by their ids, in the order of adding.
template <typename Value>
class SubEntityMap {
public:
    struct Entry {
        UTF8String id;
        Value value;
    };

    std::size_t Size() const { return entries_.size(); }
    bool IsEmpty() const { return entries_.empty(); }
    const Entry& At(std::size_t index) const { return entries_.at(index); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void Add(UTF8String id, Value value) { entries_.push_back({std::move(id), std::move(value)}); }

    void Append(const SubEntityMap& other) {
        for (const auto& [id, value] : other) Add(id, value);
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace KVX
