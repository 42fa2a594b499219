#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/store/RSeAllocator.h"

/// Leaves out of a list of three indices per triangle each triangle that names an item at or beyond `count`, and an
/// incomplete last one. With `kept`, appends the places that the kept triangles had in the list, in order.
void KeepTrianglesWithin(RSeVector<std::uint32_t>& indices, std::size_t count,
                         std::vector<std::uint32_t>* kept = nullptr);
