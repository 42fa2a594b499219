#pragma once

#include <memory>
#include <vector>

#include "host/assets/IAssetInstance.h"
#include "kvx/api/ITexture.h"
#include "kvx/material/RenderStyle.h"

namespace KVX {

using TextureList = std::vector<std::unique_ptr<ITexture>>;

namespace LumoraToCommonUtil {

/// Labels `style` after the asset, and gives it a texture for each of the asset's diffuse, bump and cutout images that
/// the host can find. The textures are appended to `textures`; those of one image have one id.
void ToCommonTexture(const quenbrook::platform::assets::IAssetInstance& asset, RenderStyle& style,
                     TextureList& textures);

}  // namespace LumoraToCommonUtil
}  // namespace KVX
