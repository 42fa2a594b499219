/*
 * Answers the exporter's questions about one style, which is either a plain colour or a host
 * appearance. A plain colour has only ownColor_. A host appearance has hostStyle_, and also
 * ownColor_ when an average colour was given. At least one of the two is set by every constructor,
 * and the methods rely on that: the colour methods go through HostMaterial, while the extension
 * data and the change key depend on hostStyle_.
 */
#include "geometry/style/VelkorStyle.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "export_kit/TUxCommonUtils.h"
#include "geometry/style/MaterialJson.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/document/FWxSceneDoc.h"
#include "kvx/extension_data/LumoraExtensionData.h"
#include "kvx/extension_data/NUVXLumoraExtensionData.h"
#include "producer/core/ChangeKeyUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/ExtensionDataTypeIds.h"

using KVX::IsValueSpecifiedEnum;

// hostStyle_ is not set here, which is how the other methods recognise a plain colour.
VelkorStyle::VelkorStyle(KVX::UTF8String id, const KVX::Color& color)
    : LumoraRenderStyle(/*asset=*/nullptr, std::move(id), /*label=*/{}, /*name=*/{}), ownColor_(color) {}

VelkorStyle::VelkorStyle(KVX::UTF8String id, FWxRenderingStyle& hostStyle)
    : LumoraRenderStyle(hostStyle.GetLumoraAsset(FWxRenderingStyle::kLoadAsset).GetTarget(), std::move(id),
                        /*label=*/{}, KVX::UTF16String(hostStyle.GetStyleName())),
      hostStyle_(&hostStyle) {}

VelkorStyle::VelkorStyle(KVX::UTF8String id, FWxRenderingStyle& hostStyle, const KVX::Color& averageColor)
    : VelkorStyle(std::move(id), hostStyle) {
    // Assigned in the body because a delegating constructor cannot initialise members as well.
    ownColor_ = averageColor;
}

IsValueSpecifiedEnum VelkorStyle::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                        KVX::ExtensionDataContent& content) {
    // A plain colour has no asset to describe, and the record methods below use hostStyle_ without
    // testing it.
    if (hostStyle_ == nullptr) return KVX::kNotSpecified;
    if (typeId == kLumoraIDExtensionDataTypeId) return AssetIdRecord(content);
    if (typeId == kLumoraVisualMaterial2JSONExtensionDataTypeId) {
        return SpecifyMaterialJson(hostStyle_, LumoraExtensionData::LumoraVisualMaterial2JSONExtensionData(), content);
    }
    if (typeId == kNUVXLumoraExtensionDataTypeId) return AssetBlobRecord(content);
    return KVX::kNotSpecified;
}

// The pieces are appended before Seal is given the key. For kVersion1 this class appends none and
// Seal still runs, but the key is answered as not specified.
IsValueSpecifiedEnum VelkorStyle::ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) {
    const bool hasPieces = version != KVX::SnapshotVersionEnum::kVersion1;
    if (hasPieces && hostStyle_ != nullptr) AssetChangeKey(key);
    if (hasPieces && hostStyle_ == nullptr) ColorChangeKey(key);
    ChangeKeyUtil::Seal(this, key, version);
    return KVX::SpecifiedIf(hasPieces);
}

// An own colour, be it plain or the average of an appearance, goes before the host material's
// diffuse colour.
IsValueSpecifiedEnum VelkorStyle::DiffuseColor(KVX::Color& color) const {
    return ownColor_ ? KVX::Specify(color, ownColor_) : HostColor(&GRxMaterial::diffuse, color);
}

IsValueSpecifiedEnum VelkorStyle::AmbientColor(KVX::Color& color) const {
    return HostColor(&GRxMaterial::ambient, color);
}

IsValueSpecifiedEnum VelkorStyle::EmissionColor(KVX::Color& color) const {
    return HostColor(&GRxMaterial::emission, color);
}

IsValueSpecifiedEnum VelkorStyle::SpecularColor(KVX::Color& color) const {
    return HostColor(&GRxMaterial::specular, color);
}

// Scales the host's value to a fraction of 50 and caps it at 1, so 25 gives 0.5 and 80 gives 1.
// Values below zero are not raised.
IsValueSpecifiedEnum VelkorStyle::Shininess(double& shininess) const {
    constexpr double kFullShininess = 50;
    const GRxMaterial* material = HostMaterial();
    if (material == nullptr) return KVX::kNotSpecified;
    return KVX::Specify(shininess, std::min(double{material->shininess}, kFullShininess) / kFullShininess);
}

IsValueSpecifiedEnum VelkorStyle::Transparency(double& alpha) const {
    const GRxMaterial* material = HostMaterial();
    return material != nullptr ? KVX::Specify(alpha, double{material->diffuse.a}) : KVX::kNotSpecified;
}

IsValueSpecifiedEnum VelkorStyle::CurveStyleFont(CurveStyleFontTypeEnum& font) const {
    return KVX::Specify(font, curveFont_);
}

// The base class is asked only when textures are to be embedded. StyleCreation sets that option
// just before it registers the style.
std::optional<KVX::UTF8String> VelkorStyle::SerializedAsset() const {
    return embedTextures_ ? LumoraRenderStyle::SerializedAsset() : std::nullopt;
}

// Null whenever there is an own colour, so an appearance with an average colour leaves ambient,
// emission, specular, shininess and transparency unspecified, just as a plain colour does. Without
// an own colour hostStyle_ must be set, as it is used here untested.
const GRxMaterial* VelkorStyle::HostMaterial() const {
    return ownColor_ ? nullptr : &hostStyle_->GetRenderAttributes();
}

// `which` picks one colour of the material, so one body serves four methods. The binding takes the
// members of GRxColor in their declared order, which has to stay red, green, blue, alpha.
IsValueSpecifiedEnum VelkorStyle::HostColor(GRxColor GRxMaterial::*which, KVX::Color& color) const {
    const GRxMaterial* material = HostMaterial();
    if (material == nullptr) return KVX::kNotSpecified;
    const auto& [red, green, blue, alpha] = material->*which;
    color.SetFractionalRGBA(red, green, blue, alpha);
    return KVX::kSpecified;
}

// An appearance without an asset id gets no record rather than one with an empty id.
IsValueSpecifiedEnum VelkorStyle::AssetIdRecord(KVX::ExtensionDataContent& content) const {
    const KVX::UTF8String assetId(hostStyle_->GetLumoraAssetId());
    if (assetId.IsEmpty()) return KVX::kNotSpecified;
    return KVX::Specify(content, LumoraExtensionData::LumoraIDExtensionData(assetId).AsExtensionDataContent());
}

IsValueSpecifiedEnum VelkorStyle::AssetBlobRecord(KVX::ExtensionDataContent& content) const {
    NuvexaExtensionData::NUVXLumoraExtensionData record;
    const std::wstring path = TUxCommonUtils::GetDocFilePath(SVxDocUtil::DocumentOf(hostStyle_));
    // The blob is optional. When none is found for the document's path, the record still goes out
    // with its asset entry.
    if (std::vector<std::uint8_t> bytes; CurrentRun().GetLumoraBlob(path, bytes)) record.AddLumoraBlob(bytes);
    record.AddLumoraAsset(Id(), hostStyle_->GetLumoraAssetId(), hostStyle_->GetStyleName(),
                          hostStyle_->GetLumoraAssetGUID(), hostStyle_->GetReferenceLabel());
    return KVX::Specify(content, record.AsExtensionDataContent());
}

// Only the GUID's name is appended, with none of the colours that the style answers.
void VelkorStyle::AssetChangeKey(KVX::UTF8String& key) const {
    ChangeKeyUtil::AppendText(key, KVX::UTF8String(hostStyle_->GetLumoraAssetGUID().GetName()));
}

// The curve font has to be part of the key because the id is made from the colour alone. A solid
// and a dashed style of one colour would otherwise append the same text.
void VelkorStyle::ColorChangeKey(KVX::UTF8String& key) const {
    ChangeKeyUtil::AppendAnswer(key, *this, &VelkorStyle::DiffuseColor, ChangeKeyUtil::AppendColor);
    ChangeKeyUtil::AppendAnswer(key, *this, &VelkorStyle::CurveStyleFont, ChangeKeyUtil::AppendCode);
}
