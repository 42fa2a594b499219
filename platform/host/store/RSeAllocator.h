#pragma once

#include <memory>
#include <vector>

/// The allocator of containers that host calls fill. This host keeps everything on the process heap.
template <typename T>
using RSeAllocator = std::allocator<T>;

template <typename T>
using RSeVector = std::vector<T, RSeAllocator<T>>;
