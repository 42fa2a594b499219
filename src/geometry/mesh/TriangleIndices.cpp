/*
 * Filters a triangle list in place with one reading and one writing position, so whole triangles
 * move towards the front and no second list is needed.
 */
#include "geometry/mesh/TriangleIndices.h"

#include <algorithm>
#include <span>

void KeepTrianglesWithin(RSeVector<std::uint32_t>& indices, std::size_t count, std::vector<std::uint32_t>* kept) {
    constexpr std::size_t kCorners = 3;
    const std::size_t triangleCount = indices.size() / kCorners;
    if (kept != nullptr) kept->reserve(kept->size() + triangleCount);
    std::size_t end = 0;
    for (std::size_t triangle = 0; triangle < triangleCount; ++triangle) {
        const auto corners = std::span(indices).subspan(triangle * kCorners, kCorners);
        if (std::ranges::any_of(corners, [count](std::uint32_t index) { return index >= count; })) continue;
        // A list that names nothing beyond `count` stays as it is.
        if (end != triangle * kCorners) std::ranges::copy(corners, indices.begin() + static_cast<std::ptrdiff_t>(end));
        end += kCorners;
        if (kept != nullptr) kept->push_back(static_cast<std::uint32_t>(triangle));
    }
    // With `count` 4, the indices 0 1 2, 1 2 4, 0 2 3 end as 0 1 2, 0 2 3, and `kept` gains 0 and
    // 2.
    indices.resize(end);
}
