#pragma once

#include <utility>
#include <vector>

#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/ExtensionData.h"

namespace LumoraExtensionData {

/// The id that a style's asset has in its library.
class LumoraIDExtensionData : public KVX::ExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "8CACF4F0-4267-4C9C-A3D3-3AEA46C7718A";

    explicit LumoraIDExtensionData(KVX::UTF8String assetId)
        : ExtensionData(kExtensionDataTypeId), assetId_(std::move(assetId)) {}

    KVX::Json ToJson() const override;

private:
    KVX::UTF8String assetId_;
};

/// A material asset as a JSON document, with the files that the document names.
class Lumora2JSONExtensionData : public KVX::ExtensionData {
public:
    struct FileReference {
        KVX::UTF8String uri;    ///< As the document has it.
        KVX::UTF8String path;   ///< The file to read; empty when it was not found.
        bool absolute = false;  ///< Whether the asset named the file by an absolute uri.

        KVX::Json ToJson() const;
    };

    void SetAssetID(const KVX::UTF8String& id) { assetId_ = id; }
    void SetJSONData(const KVX::UTF8String& document) { document_ = document; }
    void AddFileReference(const FileReference& file) { files_.push_back(file); }

    KVX::Json ToJson() const override;

protected:
    using ExtensionData::ExtensionData;

private:
    KVX::UTF8String assetId_;
    KVX::UTF8String document_;
    std::vector<FileReference> files_;
};

class LumoraVisualMaterial2JSONExtensionData : public Lumora2JSONExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "6649895B-13FF-4084-A3C9-B6BC5143E05C";

    LumoraVisualMaterial2JSONExtensionData() : Lumora2JSONExtensionData(kExtensionDataTypeId) {}
};

class LumoraPhysicalMaterial2JSONExtensionData : public Lumora2JSONExtensionData {
public:
    static constexpr const char* kExtensionDataTypeId = "81FB1A80-533F-4CC5-ACBB-623B1716C9A4";

    LumoraPhysicalMaterial2JSONExtensionData() : Lumora2JSONExtensionData(kExtensionDataTypeId) {}
};

}  // namespace LumoraExtensionData
