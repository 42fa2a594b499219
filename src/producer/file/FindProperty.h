#pragma once

#include <cstdint>

#include "host/document/FBxPropertyManager.h"

/// Null when the document lacks the property or its whole set.
inline const FBxProperty* FindProperty(const FBxPropertyManager& manager, const FMTID& format, std::uint32_t id) {
    const FBxPropertySet* set = manager.PropertySet(format);
    return set != nullptr ? set->Property(id) : nullptr;
}
