#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "host/assets/FBxLumoraAssetPtr.h"
#include "host/assets/IAssetInstance.h"
#include "host/store/RSeRef.h"

class FWxSceneDoc;

namespace samples {

namespace assets = quenbrook::platform::assets;
using AssetProperty = assets::IPropertyConstTable::IProperty;

/// Authors one material asset of a document.
///
///     AssetBuilder(document, "Oak", "Bitmap").AddBitmap("oak.png").Add("tile", AssetProperty::IBooleanValue{{true}})
class AssetBuilder {
public:
    /// The definition is named `kind`, and its schema `kind` + "Schema".
    AssetBuilder(FWxSceneDoc& document, std::string name, const std::string& kind);
    /// Without a definition the asset is a damaged one.
    AssetBuilder(FWxSceneDoc& document, std::string name, std::optional<assets::IAssetDefinition> definition);

    AssetBuilder& Add(std::string_view name, AssetProperty::Value value, std::uint32_t flags = 0);
    AssetBuilder& AddConnected(std::string_view name, AssetProperty::Value value,
                               std::initializer_list<FBxLumoraAssetPtr> connections);

    /// Adds the uri property that makes the asset a texture.
    AssetBuilder& AddBitmap(std::string uri);

    FBxLumoraAssetPtr Asset() const { return FBxLumoraAssetPtr(asset_.GetTarget()); }

private:
    RSeRef<assets::IAssetInstance> asset_;
};

}  // namespace samples
