#include "kvx/extension_data/NUVXLumoraExtensionData.h"

#include <fmt/format.h>

namespace NuvexaExtensionData {

using KVX::Json;

void NUVXLumoraExtensionData::AddLumoraBlob(const std::vector<std::uint8_t>& bytes) {
    blobs_.push_back(fmt::format("{:02x}", fmt::join(bytes, "")));
}

void NUVXLumoraExtensionData::AddLumoraAsset(const KVX::UTF8String& styleId, const std::wstring& assetId,
                                             const std::wstring& name, const UTxGUID& guid,
                                             const std::wstring& referenceLabel) {
    assets_.Add(Json::Object({{"styleId", styleId},
                              {"assetId", assetId},
                              {"name", name},
                              {"guid", guid.GetName()},
                              {"referenceLabel", referenceLabel}}));
}

Json NUVXLumoraExtensionData::ToJson() const { return Json::Object({{"blobs", blobs_}, {"assets", assets_}}); }

}  // namespace NuvexaExtensionData
