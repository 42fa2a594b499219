#include "geometry/style/StyleCreation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "export_kit/TUxColorWithTexture.h"
#include "geometry/style/StyleIds.h"
#include "geometry/style/VelkorStyle.h"
#include "host/assets/FWxRenderingStyle.h"
#include "kvx/api/ObjectUtil.h"
#include "kvx/material/LumoraToCommonUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/Mapping.h"

namespace {

using CurveFont = KVX::IRenderStyle::CurveStyleFontTypeEnum;
using Pattern = GRxLineStyle::Pattern;

constexpr Mapping<Pattern, CurveFont> kCurveFonts[] = {
    {Pattern::kDashed, CurveFont::kDashed},
    {Pattern::kDotted, CurveFont::kDotted},
    {Pattern::kDashDot, CurveFont::kDashDot},
    {Pattern::kDashDotDot, CurveFont::kDashDotDot},
};

/// Truncates, where the framework's fractional colours round.
int ColorStep(float fraction) {
    if (std::isnan(fraction)) return 0;
    return static_cast<int>(std::clamp(static_cast<double>(fraction), 0.0, 1.0) * KVX::Color::kFull);
}

bool IsRegistered(const KVX::UTF8String& id) { return CurrentRun().GetObjectCollector()->HasObject(id); }

void RegisterStyle(std::unique_ptr<VelkorStyle> style) {
    style->SetEmbedTextures(CurrentOptions().EmbedLumoraAssetTextures());
    Register(std::move(style));
}

void CreatePlainStyle(const GRxColor& rgba, std::optional<CurveFont> font, KVX::UTF8String& id) {
    MakeColorStyleId(rgba, id);
    if (IsRegistered(id)) return;
    auto style = std::make_unique<VelkorStyle>(
        id, KVX::Color(ColorStep(rgba.r), ColorStep(rgba.g), ColorStep(rgba.b), ColorStep(rgba.a)));
    if (font) style->SetCurveFont(*font);
    RegisterStyle(std::move(style));
}

std::optional<KVX::Color> AverageColor(const FWxRenderingStyle& hostStyle) {
    GRxColor average;
    if (!TUxColorWithTexture::Get().AverageColorWithTexture(&hostStyle, average)) return std::nullopt;
    return KVX::Color(double{average.r}, double{average.g}, double{average.b}, double{average.a});
}

/// The framework's own style for a textured appearance, with its textures registered. Null when the host style has no
/// asset or its asset yields no texture.
std::unique_ptr<KVX::RenderStyle> ConvertWithTextures(const FWxRenderingStyle& hostStyle) {
    const FBxLumoraAssetPtr asset = hostStyle.GetLumoraAsset(FWxRenderingStyle::kLoadAsset);
    if (asset.IsNull()) return nullptr;

    auto style = std::make_unique<KVX::RenderStyle>();
    KVX::TextureList textures;
    KVX::LumoraToCommonUtil::ToCommonTexture(*asset.GetTarget(), *style, textures);
    if (textures.empty()) return nullptr;

    for (auto& texture : textures) {
        // Styles that show one image share its texture.
        if (!IsRegistered(texture->Id())) Register(std::move(texture));
    }
    return style;
}

/// False, with nothing registered, when the appearance has no textures to show.
bool CreateCommonTextureStyle(const FWxRenderingStyle& hostStyle, const KVX::UTF8String& id) {
    auto style = ConvertWithTextures(hostStyle);
    if (!style) return false;

    style->SetId(id);
    if (const auto average = AverageColor(hostStyle)) style->SetDiffuseColor(*average);
    Register(std::move(style));
    return true;
}

/// Every user of a style lists its textures, so that no texture set depends on who came first.
void ListTextures(const FWxRenderingStyle& hostStyle, const KVX::UTF8String& id, KVX::IdSet& textureIds) {
    for (const KVX::UTF8String& textureId : KVX::ObjectUtil::TextureIds(*CurrentRun().Load(id))) {
        // Like a style, a texture that the consumer has disposed comes back with its next user.
        if (!IsRegistered(textureId)) ConvertWithTextures(hostStyle);
        textureIds.AddWithUniquenessCheck(textureId);
    }
}

void CreateHostStyle(FWxRenderingStyle& hostStyle, const KVX::UTF8String& id) {
    const auto average = AverageColor(hostStyle);
    RegisterStyle(average ? std::make_unique<VelkorStyle>(id, hostStyle, *average)
                          : std::make_unique<VelkorStyle>(id, hostStyle));
}

}  // namespace

void CreateColorStyle(const GRxColor& rgba, KVX::UTF8String& id) { CreatePlainStyle(rgba, std::nullopt, id); }

void CreateLineStyle(const GRxColor& rgba, GRxLineStyle lineStyle, KVX::UTF8String& id) {
    CreatePlainStyle(rgba, Map(kCurveFonts, lineStyle.GetPattern()).value_or(CurveFont::kSolid), id);
}

bool CreateRenderingStyle(FWxRenderingStyle* hostStyle, KVX::UTF8String& id, KVX::IdSet* textureIds) {
    if (!MakeAssetStyleId(hostStyle, id)) return false;

    const bool isNew = !IsRegistered(id);
    const bool wantsTextures = hostStyle->UsesTextures() && CurrentRun().IsCommonTextureRequested();
    // The caller hands the id out in any case, so an appearance whose textures are lost still needs a style.
    if (isNew && !(wantsTextures && CreateCommonTextureStyle(*hostStyle, id))) CreateHostStyle(*hostStyle, id);
    if (wantsTextures && textureIds != nullptr) ListTextures(*hostStyle, id, *textureIds);
    return isNew;
}

KVX::IdSet RenderingStyleSet(FWxRenderingStyle* hostStyle, KVX::IdSet* textureIds) {
    KVX::IdSet styles;
    if (hostStyle == nullptr) return styles;
    KVX::UTF8String id;
    CreateRenderingStyle(hostStyle, id, textureIds);
    styles.AddWithoutUniquenessCheck(std::move(id));
    return styles;
}
