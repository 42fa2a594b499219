#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/store/UTxGUID.h"
#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/ExtensionData.h"

namespace NuvexaExtensionData {

/// The packed material assets of a file, and which of them stands behind a style.
class NUVXLumoraExtensionData : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "7D37DCE5-B727-4a43-8E21-5832461DE44F";

    NUVXLumoraExtensionData() : ExtensionData(kExtensionDataTypeId) {}

    /// The content has the bytes as hexadecimal digits.
    void AddLumoraBlob(const std::vector<std::uint8_t>& bytes);
    void AddLumoraAsset(const KVX::UTF8String& styleId, const std::wstring& assetId, const std::wstring& name,
                        const UTxGUID& guid, const std::wstring& referenceLabel);

    KVX::Json ToJson() const override;

private:
    std::vector<std::string> blobs_;
    KVX::Json assets_ = KVX::Json::Array();
};

}  // namespace NuvexaExtensionData
