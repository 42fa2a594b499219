#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/store/RSeAllocator.h"

/// Leaves out of a list of three indices per triangle each triangle that names an item at or beyond `count`, and an
/// incomplete last one. Answers the places that the kept triangles had in the list, in order.
std::vector<std::uint32_t> KeepTrianglesWithin(RSeVector<std::uint32_t>& indices, std::size_t count);
