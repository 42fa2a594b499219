#pragma once

#include "host/kernel/ENTITY.h"
#include "host/kernel/transf.h"
#include "kvx/api/Transf.h"
#include "kvx/api/UTF8String.h"

namespace KVX::BRKUtil {

inline Transf ConvertBRKTransfToKVXTransf(const BRK::transf& transform) {
    const auto [x, y, z] = transform.translation;
    return {.affine = transform.linear, .translation = {x, y, z}};
}

/// Gives the entity the id by which records refer to it, in place of any that it had. An empty `scope` is that of the
/// entity's own body. Does nothing for a null entity.
inline void AttachDxidToBRKEntity(ENTITY* entity, const UTF8String& id, const UTF8String& scope) {
    if (entity != nullptr) entity->AttachId({.id = id.Str(), .scope = scope.Str()});
}

/// Both texts come out empty for an entity without an id, and for a null one.
inline void EntityDxid(const ENTITY* entity, UTF8String& scope, UTF8String& id) {
    scope = entity != nullptr ? entity->AttachedId().scope : "";
    id = entity != nullptr ? entity->AttachedId().id : "";
}

}  // namespace KVX::BRKUtil
