/*
 * Runs a style's material asset through LumoraAssetJsonWriter, packs the id, text and files into
 * an extension data record, and wraps that record as the answer to a request.
 */
#include "geometry/style/MaterialJson.h"

#include <vector>

#include "geometry/style/LumoraAssetJsonWriter.h"

bool FillVisualMaterialJson(const FBxLumoraAssetPtr& asset, LumoraExtensionData::Lumora2JSONExtensionData& data) {
    if (asset.IsNull()) return false;
    LumoraAssetJsonWriter writer;
    const auto id = writer.WriteAsset(*asset.GetTarget());
    // Leaving here, before the first setter is called, is what keeps `data` untouched on failure.
    if (id.empty()) return false;

    LumoraAssetJsonWriter::Text document;
    std::vector<AssetFileReference> files;
    writer.WriteDocument(document, files);

    data.SetAssetID(id);
    data.SetJSONData(document);
    for (const AssetFileReference& file : files) data.AddFileReference({file.Uri(), file.Path(), file.IsAbsolute()});
    return true;
}

KVX::IsValueSpecifiedEnum SpecifyMaterialJson(const FWxLumoraStyleBase* style,
                                              LumoraExtensionData::Lumora2JSONExtensionData&& record,
                                              KVX::ExtensionDataContent& content) {
    // The null test comes first because the asset is asked of the style itself. A failed fill
    // leaves `content` alone.
    if (style == nullptr || !FillVisualMaterialJson(style->GetLumoraAsset(FWxLumoraStyleBase::kLoadAsset), record)) {
        return KVX::kNotSpecified;
    }
    return KVX::Specify(content, record.AsExtensionDataContent());
}
