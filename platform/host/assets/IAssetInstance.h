#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/assets/IPropertyConstTable.h"
#include "host/assets/PlatformString.h"
#include "host/store/RSeObject.h"

namespace quenbrook::platform::assets {

inline constexpr std::string_view kEnglish = "eng";

/// The properties that the host's shading reads: three of an appearance, and the image file of a texture.
inline constexpr std::string_view kDiffuseProperty = "diffuse";
inline constexpr std::string_view kBumpProperty = "bump";
inline constexpr std::string_view kCutoutProperty = "cutout";
inline constexpr std::string_view kBitmapProperty = "bitmap";

/// What kind of asset an instance is.
struct IAssetDefinition {
    UTF8String name;
    UTF8String schemaName;
    std::vector<UTF8String> keywords;
    std::vector<UTF8String> categories;
};

/// An appearance, a physical material, or a texture or other asset that one of them connects to.
class IAssetInstance : public RSeObject {
public:
    IAssetInstance(UTF8String englishName, std::optional<IAssetDefinition> definition)
        : englishName_(std::move(englishName)), definition_(std::move(definition)) {}

    /// Empty for a language that the asset has no name in; this host names its assets in English only.
    UTF8String GetName(std::string_view language) const { return language == kEnglish ? englishName_ : UTF8String(); }

    /// Null for a damaged asset.
    const IAssetDefinition* GetDefinition() const { return definition_ ? &*definition_ : nullptr; }

    const IPropertyConstTable& GetProperties() const { return properties_; }

    /// The uri of the image that the texture connected to `property` shows; empty when there is none.
    UTF8String GetTextureUri(std::string_view property) const;

    // Authoring.
    IPropertyConstTable& Properties() { return properties_; }

private:
    UTF8String englishName_;
    std::optional<IAssetDefinition> definition_;
    IPropertyConstTable properties_;
};

}  // namespace quenbrook::platform::assets
