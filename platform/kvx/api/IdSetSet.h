#pragma once

#include "kvx/api/IdSet.h"
#include "kvx/api/IndexedList.h"

namespace KVX {

/// An ordered list of id sets, such as the distinct style sets of a mesh's polygons.
using IdSetSet = IndexedList<IdSet>;

}  // namespace KVX
