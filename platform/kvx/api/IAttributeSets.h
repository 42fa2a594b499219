#pragma once

#include "kvx/api/IdSet.h"

namespace KVX {

/// The ids of the shared objects that a file or component and its children refer to. A set may grow while the
/// children are being asked for.
class IAttributeSets {
public:
    virtual ~IAttributeSets() = default;

    virtual IdSet StyleSet() const { return {}; }
    virtual IdSet TextureSet() const { return {}; }
    virtual IdSet LayerSet() const { return {}; }
    virtual IdSet GroupSet() const { return {}; }
    virtual IdSet LODSet() const { return {}; }
    virtual IdSet CameraSet() const { return {}; }
    virtual IdSet ViewSet() const { return {}; }
};

}  // namespace KVX
