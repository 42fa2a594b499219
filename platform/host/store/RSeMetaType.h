#pragma once

#include "host/store/RSeRef.h"

/// The run-time description of a host class, for calls that select objects by their kind.
class RSeMetaType {
public:
    template <typename T>
    static RSeMetaType Of() {
        return RSeMetaType([](const RSeObject* object) { return dynamic_cast<const T*>(object) != nullptr; });
    }

    /// Whether the class is that of the handle's target, or one of its bases. False for an empty handle.
    bool IsMetaBaseOf(const RSeRefBase& object) const { return describes_(object.GetTarget()); }

private:
    using Test = bool (*)(const RSeObject*);
    explicit RSeMetaType(Test describes) : describes_(describes) {}

    Test describes_;
};

/// The handle narrowed to `T`; empty when its target is of another kind.
template <typename T>
RSeRef<T> RSeNarrow(const RSeRefBase& ref) {
    return dynamic_cast<T*>(ref.GetTarget());
}
