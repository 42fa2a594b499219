#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "host/assets/GRxColor.h"
#include "host/assets/GRxMaterial.h"
#include "host/document/RDxNode.h"
#include "host/geometry/GRxPoint3f.h"
#include "host/store/RSeAllocator.h"

/// A body of imported triangles, with no kernel body behind it. `IFxMeshUtil` reads it.
class RDxMeshBody : public RDxNode {
public:
    struct Content {
        RSeVector<GRxPoint3f> vertices;
        /// Three per triangle.
        RSeVector<std::uint32_t> indices;
        /// One per triangle, or none.
        RSeVector<GRxColor> colors;
        std::optional<GRxMaterial> material;
    };

    explicit RDxMeshBody(Content content) : content_(std::move(content)) {}

private:
    friend class IFxMeshUtil;

    Content content_;
};
