#pragma once

#include <optional>

#include "host/assets/GRxMaterial.h"
#include "kvx/material/LumoraRenderStyle.h"

class FWxRenderingStyle;

/// A plain colour, or an appearance of the host. The host's style is read at every query and outlives this one.
class VelkorStyle final : public KVX::LumoraRenderStyle {
public:
    VelkorStyle(KVX::UTF8String id, const KVX::Color& color);
    VelkorStyle(KVX::UTF8String id, FWxRenderingStyle& hostStyle);

    /// Answers `averageColor` as the diffuse colour, and none of the host's shading values.
    VelkorStyle(KVX::UTF8String id, FWxRenderingStyle& hostStyle, const KVX::Color& averageColor);

    void SetCurveFont(CurveStyleFontTypeEnum font) { curveFont_ = font; }
    void SetEmbedTextures(bool embed) { embedTextures_ = embed; }

    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) override;
    KVX::IsValueSpecifiedEnum ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) override;

    KVX::IsValueSpecifiedEnum DiffuseColor(KVX::Color& color) const override;
    KVX::IsValueSpecifiedEnum AmbientColor(KVX::Color& color) const override;
    KVX::IsValueSpecifiedEnum EmissionColor(KVX::Color& color) const override;
    KVX::IsValueSpecifiedEnum SpecularColor(KVX::Color& color) const override;
    KVX::IsValueSpecifiedEnum Shininess(double& shininess) const override;
    KVX::IsValueSpecifiedEnum Transparency(double& alpha) const override;
    KVX::IsValueSpecifiedEnum CurveStyleFont(CurveStyleFontTypeEnum& font) const override;
    std::optional<KVX::UTF8String> SerializedAsset() const override;

private:
    /// Null unless the style answers with the host's shading values.
    const GRxMaterial* HostMaterial() const;
    KVX::IsValueSpecifiedEnum HostColor(GRxColor GRxMaterial::*which, KVX::Color& color) const;

    KVX::IsValueSpecifiedEnum AssetIdRecord(KVX::ExtensionDataContent& content) const;
    KVX::IsValueSpecifiedEnum AssetBlobRecord(KVX::ExtensionDataContent& content) const;

    void AssetChangeKey(KVX::UTF8String& key) const;
    void ColorChangeKey(KVX::UTF8String& key) const;

    FWxRenderingStyle* hostStyle_ = nullptr;
    std::optional<KVX::Color> ownColor_;  ///< Always there without a host style.
    std::optional<CurveStyleFontTypeEnum> curveFont_;
    bool embedTextures_ = true;
};
