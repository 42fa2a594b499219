#pragma once

#include <cstdint>

#include "producer/core/ObjectIds.h"

/// The id that the B-rep of a body has in the part or assembly `ownerId`; empty without an owner or a number.
inline KVX::UTF8String ComposeBodyId(const KVX::UTF8String& ownerId, std::uint32_t bodyNumber) {
    KVX::UTF8String id;
    ComposeIndexedId(ownerId, bodyNumber, id);
    return id;
}
