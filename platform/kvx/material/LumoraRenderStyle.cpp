/*
 * Serialises a style's asset as one JSON text holding its English name and its readable images,
 * and answers nothing for a style built without an asset.
 */
#include "kvx/material/LumoraRenderStyle.h"

#include <vector>

#include "host/assets/IAssetLibraryManager.h"
#include "kvx/extension_data/Json.h"

namespace KVX {
namespace {

namespace assets = quenbrook::platform::assets;

/// The images that the host can read, by the name of the property that shows them.
Json EmbeddedImages(const assets::IAssetInstance& asset) {
    auto* library = assets::GetIAssetLibraryManager();
    // A null value makes the enclosing object leave "images" out, whereas a library that can read
    // none of the images yields an empty object.
    if (library == nullptr) return {};
    const auto pixelToJson = [](const assets::Rgba& pixel) { return Color(pixel.r, pixel.g, pixel.b, pixel.a); };
    Json images = Json::Object();
    for (const auto& property : asset.GetProperties()) {
        // Properties without a readable image are skipped, so they get no key.
        if (const auto* pixels = library->GetPathResolver().ReadImage(asset.GetTextureUri(property.GetName()))) {
            images.Set(property.GetName().c_str(), Json::Array(*pixels, pixelToJson));
        }
    }
    return images;
}

}  // namespace

std::optional<UTF8String> LumoraRenderStyle::SerializedAsset() const {
    if (asset_ == nullptr) return std::nullopt;
    return Json::Object({{"name", asset_->GetName(assets::kEnglish)}, {"images", EmbeddedImages(*asset_)}}).Text();
}

}  // namespace KVX
