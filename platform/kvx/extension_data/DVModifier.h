#pragma once

#include <array>
#include <variant>

#include "kvx/api/IdSet.h"
#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/Json.h"

/// The changes that a design view makes. A path holds the instance ids from the exported component down; a node key
/// tells the model nodes of one run apart.
namespace VelkorDVExtensionData {

struct DVOccVisibilityModifier {
    KVX::IdSet path;
    bool visible = true;

    KVX::Json ToJson() const;
};

struct DVNodeVisibilityModifier {
    KVX::IdSet path;
    KVX::UTF8String nodeKey;
    bool visible = true;

    KVX::Json ToJson() const;
};

struct DVOccColorModifier {
    KVX::IdSet path;
    KVX::UTF8String styleId;

    KVX::Json ToJson() const;
};

struct DVNodeColorModifier {
    KVX::IdSet path;
    KVX::UTF8String nodeKey;
    KVX::UTF8String styleId;

    KVX::Json ToJson() const;
};

using DVCameraPoint = std::array<double, 3>;

/// The camera of a design view, in the host's own terms.
struct DVViewCfgModifier {
    DVCameraPoint point1{};
    DVCameraPoint point2{};
    std::array<double, 5> numbers{};
    DVCameraPoint vector{};

    KVX::Json ToJson() const;
};

using DVModifier = std::variant<DVOccVisibilityModifier, DVNodeVisibilityModifier, DVOccColorModifier,
                                DVNodeColorModifier, DVViewCfgModifier>;

}  // namespace VelkorDVExtensionData
