#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/assets/FWxMaterialStyle.h"
#include "host/assets/FWxRenderingStyle.h"
#include "host/assets/GRxColor.h"
#include "host/assets/GRxMaterial.h"
#include "host/assets/IPropertyConstTable.h"
#include "host/store/RSeRef.h"

class FWxSceneDoc;

/// A document has one appearance per name: asking for a name again answers the first. The name decides the asset GUID,
/// so it stands for the same appearance in every document.
namespace samples {

/// A plain colour as the host's library has it, backed by an asset.
RSeRef<FWxRenderingStyle> Colour(FWxSceneDoc& document, const std::wstring& name, GRxColor colour);

/// An appearance that is only shading values. It has no asset, and therefore no average colour.
RSeRef<FWxRenderingStyle> Shading(FWxSceneDoc& document, const std::wstring& name, const GRxMaterial& material);

/// An appearance whose diffuse colour is an image. Unless `pixels` is empty, the host finds the image: a relative uri
/// below "C:\Library\Maps\".
RSeRef<FWxRenderingStyle> Textured(FWxSceneDoc& document, const std::wstring& name, const std::string& imageUri,
                                   std::vector<quenbrook::platform::assets::Rgba> pixels);

/// Says what the document is made of. The material gets a physical asset.
RSeRef<FWxMaterialStyle> SetPhysicalMaterial(FWxSceneDoc& document, const std::wstring& name,
                                             const FWxMaterialStyle::Properties& properties);

inline constexpr FWxMaterialStyle::Properties kMildSteel{.density = 7.85,
                                                         .youngsModulus = 210,
                                                         .poissonsRatio = 0.3,
                                                         .specificHeat = 0.48,
                                                         .linearExpansion = 12,
                                                         .thermalConductivity = 45,
                                                         .yieldStrength = 207,
                                                         .ultimateTensileStrength = 345};

/// Gives the document's file its packed material assets.
void SetAssetBlob(const FWxSceneDoc& document, std::vector<std::uint8_t> bytes);

}  // namespace samples
