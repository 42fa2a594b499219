#pragma once

#include "kvx/api/Matrix3d.h"

namespace KVX {

class ITransformable {
public:
    virtual ~ITransformable() = default;

    /// Places the object in its parent; null stands for the identity. The object owns it.
    virtual const Matrix3d* Transform() const { return nullptr; }
};

}  // namespace KVX
