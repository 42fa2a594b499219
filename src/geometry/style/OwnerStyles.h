#pragma once

#include "kvx/api/IdSet.h"

class FWxRenderingStyle;

/// The styles and textures that one part or assembly, and what is below it, uses.
struct OwnerStyles {
    KVX::IdSet styleIds;
    KVX::IdSet textureIds;

    /// Creates the style and records it. Answers the set of its one id; an empty set for null.
    KVX::IdSet Add(FWxRenderingStyle* hostStyle);
};
