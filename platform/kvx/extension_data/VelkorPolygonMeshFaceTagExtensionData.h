#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kvx/extension_data/ExtensionData.h"

namespace VelkorFileProducerExtensionData {

/// Says from which face of its body each polygon of a mesh comes: `{"tags": [[face, polygon], ...]}`.
class VelkorPolygonMeshFaceTagExtensionData final : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "A89072DF-A263-4F86-99C1-FAB9D33982B9";

    VelkorPolygonMeshFaceTagExtensionData() : ExtensionData(kExtensionDataTypeId) {}

    void AddFaceIndexPolygonIndex(std::uint32_t face, std::uint32_t polygon) { tags_.push_back({face, polygon}); }

    KVX::Json ToJson() const override {
        return KVX::Json::Object(
            {{"tags", KVX::Json::Array(tags_, [](const Tag& tag) { return KVX::Json::Array(tag); })}});
    }

private:
    using Tag = std::array<std::uint32_t, 2>;

    std::vector<Tag> tags_;
};

}  // namespace VelkorFileProducerExtensionData
