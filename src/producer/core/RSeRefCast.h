#pragma once

#include "host/store/RSeMetaType.h"
#include "host/store/RSeRef.h"

/// The handle as one to a `T`; empty when it has no target, or the target is of another kind.
template <typename T>
RSeRef<T> RSeRefCast(const RSeRefBase& ref) {
    if (!ref.HasTarget() || !RSeMetaType::Of<T>().IsMetaBaseOf(ref)) return {};
    return static_cast<T*>(ref.GetTarget());
}
