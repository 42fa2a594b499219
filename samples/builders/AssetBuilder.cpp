/*
 * Creates an asset instance in the document's database and appends properties to it. Calls chain
 * on one builder, since each Add returns it by reference.
 */
#include "builders/AssetBuilder.h"

#include <utility>

#include "host/document/FWxSceneDoc.h"

namespace samples {

AssetBuilder::AssetBuilder(FWxSceneDoc& document, std::string name, const std::string& kind)
    : AssetBuilder(document, std::move(name), assets::IAssetDefinition{.name = kind, .schemaName = kind + "Schema"}) {}

AssetBuilder::AssetBuilder(FWxSceneDoc& document, std::string name, std::optional<assets::IAssetDefinition> definition)
    : asset_(document.GetRSeDb().New<assets::IAssetInstance>(std::move(name), std::move(definition))) {}

AssetBuilder& AssetBuilder::Add(std::string_view name, AssetProperty::Value value, std::uint32_t flags) {
    asset_->Properties().Add({std::string(name), std::move(value), flags});
    return *this;
}

AssetBuilder& AssetBuilder::AddConnected(std::string_view name, AssetProperty::Value value,
                                         std::initializer_list<FBxLumoraAssetPtr> connections) {
    // The connections go on the property that the table hands back, not on the braced temporary
    // passed in. An empty list leaves a plain property.
    AssetProperty& property = asset_->Properties().Add({std::string(name), std::move(value), /*flags=*/0});
    for (const FBxLumoraAssetPtr& connection : connections) property.Connect(connection.GetTarget());
    return *this;
}

AssetBuilder& AssetBuilder::AddBitmap(std::string uri) {
    // Add leaves the flags at 0 by default, so the image flag has to be passed here together with
    // the uri value.
    return Add(assets::kBitmapProperty, AssetProperty::IUriValue{{std::move(uri)}}, AssetProperty::kImageFile);
}

}  // namespace samples
