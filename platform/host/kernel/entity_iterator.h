#pragma once

#include <cstddef>
#include <deque>

#include "host/kernel/BODY.h"

namespace BRK {

/// The lumps, faces, edges or vertices of a body in the kernel's order; none for a null body.
///
///     for (FACE& face : BRK::entity_iterator<FACE>(body)) ...
template <typename T>
class entity_iterator {
public:
    explicit entity_iterator(BODY* body) {
        if (body == nullptr) return;
        begin_ = body->All<T>().begin();
        end_ = body->All<T>().end();
    }

    auto begin() const { return begin_; }
    auto end() const { return end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    bool empty() const { return begin_ == end_; }

private:
    typename std::deque<T>::iterator begin_;
    typename std::deque<T>::iterator end_;
};

}  // namespace BRK
