#pragma once

#include "host/kernel/MIxENTITY.h"

namespace NMxNameUtil {

/// Empty for an entity that the host never named, and for an empty handle.
inline NMxPersistentIds GetPersistentIDs(const MIxENTITY& entity) {
    return entity ? entity.GetEntity()->PersistentNames() : NMxPersistentIds{};
}

}  // namespace NMxNameUtil
