#pragma once

#include <cstddef>

#include "kvx/api/IdSet.h"
#include "kvx/api/Matrix3d.h"

namespace KVX {

/// Offered by an assembly that may place instances below it otherwise than their own assemblies do.
class IOverridingTransformation {
public:
    virtual ~IOverridingTransformation() = default;

    virtual std::size_t TransformOverrideCount() const = 0;
    /// Leaves both outputs alone at or beyond the count.
    virtual void TransformOverride(std::size_t index, IdSet& path, Matrix3d& transform) const = 0;
};

}  // namespace KVX
