#pragma once

#include <memory>

struct UTxReleaser {
    void operator()(auto* object) const { object->Release(); }
};

/// Holds an object that the host has opened for the caller, and releases it.
template <typename T>
using UTxTransferPtr = std::unique_ptr<T, UTxReleaser>;
