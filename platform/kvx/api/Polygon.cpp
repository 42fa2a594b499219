/*
 * Copies index lists into a polygon's own arrays, so the caller's spans need not outlive the call.
 */
#include "kvx/api/Polygon.h"

#include <algorithm>
#include <stdexcept>

namespace KVX {

EditablePolygon::EditablePolygon(std::size_t cornerCount) : cornerCount_(cornerCount) {
    if (cornerCount > kMaxCornerCount) throw std::invalid_argument("A polygon has at most four corners.");
}

void EditablePolygon::Fill(List& list, Indices indices) const {
    // Comes before the copy, so a rejected list leaves the old indices in place.
    if (indices.size() != cornerCount_) throw std::invalid_argument("A polygon takes one index for each corner.");
    std::copy(indices.begin(), indices.end(), list.indices.begin());
    list.size = cornerCount_;
}

}  // namespace KVX
