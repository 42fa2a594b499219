#include "export_kit/TUxColorWithTexture.h"

#include <vector>

#include "host/assets/FWxRenderingStyle.h"
#include "host/assets/IAssetInstance.h"
#include "host/assets/IAssetLibraryManager.h"
#include "host/store/RSeProcess.h"

namespace assets = quenbrook::platform::assets;

namespace {

const std::vector<assets::Rgba>* DiffuseColors(const assets::IAssetInstance& asset) {
    const auto* diffuse = asset.GetProperties().Find(assets::kDiffuseProperty);
    if (diffuse == nullptr) return nullptr;
    if (!diffuse->HasConnections()) {
        const auto* colors = diffuse->GetValue<assets::IPropertyConstTable::IProperty::IColorValue>();
        return colors != nullptr ? &colors->values : nullptr;
    }
    auto* library = assets::GetIAssetLibraryManager();
    if (library == nullptr) return nullptr;
    return library->GetPathResolver().ReadImage(asset.GetTextureUri(assets::kDiffuseProperty));
}

GRxColor Mean(const std::vector<assets::Rgba>& colors) {
    const auto mean = [&](double assets::Rgba::*component) {
        double sum = 0;
        for (const assets::Rgba& color : colors) sum += color.*component;
        return static_cast<float>(sum / static_cast<double>(colors.size()));
    };
    return {mean(&assets::Rgba::r), mean(&assets::Rgba::g), mean(&assets::Rgba::b), mean(&assets::Rgba::a)};
}

}  // namespace

TUxColorWithTexture& TUxColorWithTexture::Get() { return RSeProcess::Current().State<TUxColorWithTexture>(); }

bool TUxColorWithTexture::AverageColorWithTexture(const FWxRenderingStyle* style, GRxColor& color) const {
    if (style == nullptr) return false;
    const FBxLumoraAssetPtr asset = style->GetLumoraAsset(FWxRenderingStyle::kLoadAsset);
    const auto* colors = asset.IsNull() ? nullptr : DiffuseColors(*asset.GetTarget());
    if (colors == nullptr || colors->empty()) return false;
    color = Mean(*colors);
    return true;
}
