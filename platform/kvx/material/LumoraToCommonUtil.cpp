/*
 * Carries an asset's English name and its resolvable images over to a plain style. Each image
 * becomes a texture object at the end of the caller's list, while the style keeps only the
 * texture's id, so the style and the list have to be handed on together.
 */
#include "kvx/material/LumoraToCommonUtil.h"

#include <array>
#include <string_view>
#include <utility>

#include "host/assets/IAssetLibraryManager.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/StringUtil.h"

namespace KVX {
namespace {

namespace assets = quenbrook::platform::assets;

class ImageTexture final : public ITexture {
public:
    explicit ImageTexture(UTF16String path) : path_(std::move(path)) {}

    UTF8String Id() const override { return ObjectIdUtil::ComposeDualSegmentId(path_, "TEXTURE"); }
    UTF16String Label() const override { return StringUtil::ExtractFileName(path_); }
    UTF16String ImagePath() const override { return path_; }

private:
    UTF16String path_;
};

struct TextureSlot {
    std::string_view property;
    void (RenderStyle::*set)(const UTF8String& textureId);
};

// Pairs each image property with the setter that receives its texture id. A further kind of image
// needs only a row here.
constexpr std::array kTextureSlots{
    TextureSlot{assets::kDiffuseProperty, &RenderStyle::SetDiffuseTexture},
    TextureSlot{assets::kBumpProperty, &RenderStyle::SetBumpMap},
    TextureSlot{assets::kCutoutProperty, &RenderStyle::SetCutoutTexture},
};

}  // namespace

void LumoraToCommonUtil::ToCommonTexture(const assets::IAssetInstance& asset, RenderStyle& style,
                                         TextureList& textures) {
    style.SetLabel(UTF16String(UTF8String(asset.GetName(assets::kEnglish))));
    auto* library = assets::GetIAssetLibraryManager();
    if (library == nullptr) return;
    for (const TextureSlot& slot : kTextureSlots) {
        assets::UTF8String path;
        // An image that does not resolve leaves its setter uncalled, so that slot of the style
        // keeps what it had.
        if (!library->GetPathResolver().Resolve(asset.GetTextureUri(slot.property), path)) continue;
        textures.push_back(std::make_unique<ImageTexture>(UTF16String(UTF8String(path))));
        (style.*slot.set)(textures.back()->Id());
    }
}

}  // namespace KVX
