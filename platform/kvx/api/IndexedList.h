#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kvx/api/HashIndex.h"

namespace KVX {

/// A list in the order of adding that finds its items without scanning. The hash index exists only once a long list
/// has been searched, so a short list costs one pointer more than a vector.
template <typename T>
class IndexedList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    IndexedList() = default;
    /// Keeps duplicates.
    IndexedList(std::initializer_list<T> items) : items_(items) {}
    IndexedList(const IndexedList& other) : items_(other.items_) {}
    IndexedList(IndexedList&&) noexcept = default;
    IndexedList& operator=(const IndexedList& other) {
        if (this != &other) *this = IndexedList(other);
        return *this;
    }
    IndexedList& operator=(IndexedList&&) noexcept = default;
    ~IndexedList() = default;

    std::size_t Size() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }
    /// Throws `std::out_of_range` at or beyond the size.
    const T& At(std::size_t index) const { return items_.at(index); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    /// The position of the first equal item.
    std::optional<std::size_t> Query(const T& item) const {
        if (Size() > kLongestScan) return QueryIndex(item, std::hash<T>{}(item), UpdatedIndex());
        const auto found = std::find(begin(), end(), item);
        if (found == end()) return std::nullopt;
        return static_cast<std::size_t>(found - begin());
    }
    bool Contains(const T& item) const { return Query(item).has_value(); }

    /// False, and nothing is added, when the list holds an equal item.
    bool AddWithUniquenessCheck(T item) {
        if (Contains(item)) return false;
        items_.push_back(std::move(item));
        return true;
    }
    void AddWithoutUniquenessCheck(T item) { items_.push_back(std::move(item)); }

    /// The position of the first equal item, after adding `item` when there is none.
    std::size_t QueryOrAdd(const T& item) {
        if (const auto position = Query(item)) return *position;
        items_.push_back(item);
        return Size() - 1;
    }

    /// Adds every item of `tail`, duplicates included.
    void Append(IndexedList tail) {
        for (T& item : tail.items_) items_.push_back(std::move(item));
    }

    /// Removes the first equal item; false when there is none.
    bool Delete(const T& item) {
        const auto position = Query(item);
        if (!position) return false;
        items_.erase(begin() + static_cast<std::ptrdiff_t>(*position));
        index_.reset();
        return true;
    }
    void Clear() { *this = IndexedList(); }

    friend bool operator==(const IndexedList& left, const IndexedList& right) { return left.items_ == right.items_; }
    friend auto operator<=>(const IndexedList& left, const IndexedList& right) { return left.items_ <=> right.items_; }

private:
    static constexpr std::size_t kLongestScan = 16;

    /// The position of the first of each kind among the first `covered` items, by hash.
    struct Index {
        HashIndex positions;
        std::size_t covered = 0;
    };

    const Index& UpdatedIndex() const {
        if (!index_) index_ = std::make_unique<Index>();
        for (; index_->covered < Size(); ++index_->covered) {
            const T& item = items_[index_->covered];
            const std::size_t hash = std::hash<T>{}(item);
            if (!QueryIndex(item, hash, *index_)) index_->positions.Add(hash, index_->covered);
        }
        return *index_;
    }

    std::optional<std::size_t> QueryIndex(const T& item, std::size_t hash, const Index& index) const {
        return index.positions.Find(hash, [&](std::size_t position) { return items_[position] == item; });
    }

    std::vector<T> items_;
    mutable std::unique_ptr<Index> index_;
};

}  // namespace KVX

template <typename T>
struct std::hash<KVX::IndexedList<T>> {
    std::size_t operator()(const KVX::IndexedList<T>& list) const {
        constexpr std::size_t kMultiplier = 1'000'003;
        std::size_t combined = list.Size();
        for (const T& item : list) combined = combined * kMultiplier + std::hash<T>{}(item);
        return combined;
    }
};
