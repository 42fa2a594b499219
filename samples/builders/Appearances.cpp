/*
 * Makes the appearances and the physical material of a document, and the assets behind them.
 * Colour and Textured look the name up first, let Shading create and register the style, and then
 * attach an asset through TakeFromLibrary. Shading alone leaves a style without an asset.
 * SetPhysicalMaterial follows the same pattern for a material, but without the lookup.
 */
#include "builders/Appearances.h"

#include <utility>

#include "builders/AssetBuilder.h"
#include "host/assets/FBxLumoraUtil.h"
#include "host/assets/IAssetLibraryManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/store/RSeMetaType.h"
#include "system/Unicode.h"

namespace samples {
namespace {

// Null means that the name is still free. Only rendering styles are searched, so a physical
// material of the same name does not count.
RSeRef<FWxRenderingStyle> FindAppearance(FWxSceneDoc& document, const std::wstring& name) {
    return RSeNarrow<FWxRenderingStyle>(document.Styles().GetStyleByName(name, FWxStyle::Kind::kRendering));
}

void TakeFromLibrary(FWxLumoraStyleBase& style, const AssetBuilder& asset) {
    style.SetLumoraAsset(asset.Asset());
    // The id follows from the style's name alone, "Steel" giving "Library-Steel", and is therefore
    // the same in every document.
    style.SetLumoraAssetId(L"Library-" + style.GetStyleName());
    style.SetReferenceLabel(L"Sample Library");
}

void InstallImage(const std::string& uri, std::vector<assets::Rgba> pixels) {
    const std::string folder = R"(C:\Library\Maps\)";
    assets::IPathResolver& resolver = assets::GetIAssetLibraryManager()->GetPathResolver();
    resolver.AddSearchFolder(folder);
    // A uri without a colon counts as relative: "oak.png" is installed as
    // "C:\Library\Maps\oak.png", while "D:\oak.png" stays as it is. The folder must end in a
    // backslash, because the two are simply joined.
    resolver.AddImage(uri.find(':') == std::string::npos ? folder + uri : uri, std::move(pixels));
}

}  // namespace

RSeRef<FWxRenderingStyle> Colour(FWxSceneDoc& document, const std::wstring& name, GRxColor colour) {
    // For a known name the colour passed in has no effect; the style keeps its first one.
    if (const auto existing = FindAppearance(document, name)) return existing;
    const auto style = Shading(document, name, {.ambient = colour, .diffuse = colour});
    const AssetProperty::IColorValue diffuse{{{colour.r, colour.g, colour.b, colour.a}}};
    TakeFromLibrary(*style,
                    AssetBuilder(document, Unicode::ToUtf8(name), "Generic").Add(assets::kDiffuseProperty, diffuse));
    return style;
}

RSeRef<FWxRenderingStyle> Shading(FWxSceneDoc& document, const std::wstring& name, const GRxMaterial& material) {
    if (const auto existing = FindAppearance(document, name)) return existing;
    const auto style = document.GetRSeDb().New<FWxRenderingStyle>(name, material);
    document.Styles().Add(style);
    return style;
}

RSeRef<FWxRenderingStyle> Textured(FWxSceneDoc& document, const std::wstring& name, const std::string& imageUri,
                                   std::vector<assets::Rgba> pixels) {
    if (const auto existing = FindAppearance(document, name)) return existing;
    // Without pixels the asset still names the image, but the resolver is not told of it. A name
    // that already exists returns above, so its pixels are not installed either.
    if (!pixels.empty()) InstallImage(imageUri, std::move(pixels));

    const std::string assetName = Unicode::ToUtf8(name);
    // The bitmap is an asset of its own and needs a name that differs from the appearance's: "Oak"
    // gets "Oak map".
    const auto texture = AssetBuilder(document, assetName + " map", "Bitmap").AddBitmap(imageUri).Asset();
    const AssetProperty::IColorValue white{{{1, 1, 1, 1}}};
    const auto style = Shading(document, name, {.diffuse = {1, 1, 1, 1}});
    style->SetUsesTextures(true);
    TakeFromLibrary(
        *style, AssetBuilder(document, assetName, "Generic").AddConnected(assets::kDiffuseProperty, white, {texture}));
    return style;
}

RSeRef<FWxMaterialStyle> SetPhysicalMaterial(FWxSceneDoc& document, const std::wstring& name,
                                             const FWxMaterialStyle::Properties& properties) {
    // Each call makes a new style and sets it as the document's material. Its asset carries just
    // the density and Young's modulus; the other properties stay on the style.
    const auto style = document.GetRSeDb().New<FWxMaterialStyle>(name, properties);
    TakeFromLibrary(*style, AssetBuilder(document, Unicode::ToUtf8(name), "Structural")
                                .Add("density", AssetProperty::IScalarValue{{properties.density}})
                                .Add("youngs_modulus", AssetProperty::IScalarValue{{properties.youngsModulus}}));
    document.Styles().Add(style);
    document.SetMaterialStyle(style);
    return style;
}

void SetAssetBlob(const FWxSceneDoc& document, std::vector<std::uint8_t> bytes) {
    // The bytes are filed under the document's path, so the document must have its path by then.
    FBxLumoraUtil::SetLumoraBlob(document.GetPathName(), std::move(bytes));
}

}  // namespace samples
