#pragma once

#include <utility>

#include "kvx/api/IdSet.h"
#include "kvx/api/SubEntityMap.h"

namespace KVX {

using SubEntityToStylesMap = SubEntityMap<IdSet>;

/// Offered by geometry whose faces or segments may have styles of their own.
class ISubEntityStyles {
public:
    virtual ~ISubEntityStyles() = default;

    /// Null when none has. The object owns it.
    virtual const SubEntityToStylesMap* StylesMap() const { return nullptr; }
};

namespace Util {

/// Gives the sub-entity `id` its `styles` in `map`.
inline void CreateSubentityIdAttributeMap(UTF8String id, IdSet styles, SubEntityToStylesMap& map) {
    map.Add(std::move(id), std::move(styles));
}

}  // namespace Util

}  // namespace KVX
