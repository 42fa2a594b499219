#pragma once

#include "kvx/api/IndexedList.h"
#include "kvx/api/UTF8String.h"

namespace KVX {

/// An ordered list of ids: styles, children, an occurrence path, requested extension types.
using IdSet = IndexedList<UTF8String>;

}  // namespace KVX
