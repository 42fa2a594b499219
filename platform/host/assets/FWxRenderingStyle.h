#pragma once

#include <string>
#include <utility>

#include "host/assets/FWxLumoraStyleBase.h"
#include "host/assets/GRxMaterial.h"

/// An appearance: what a body, a face or an occurrence looks like.
class FWxRenderingStyle : public FWxLumoraStyleBase {
public:
    FWxRenderingStyle(std::wstring name, const GRxMaterial& material)
        : FWxLumoraStyleBase(Kind::kRendering, std::move(name)), material_(material) {}

    const GRxMaterial& GetRenderAttributes() const { return material_; }

    /// Stored with the style, so it holds also where the asset or its images have gone missing.
    bool UsesTextures() const { return usesTextures_; }

    // Authoring.
    void SetRenderAttributes(const GRxMaterial& material) { material_ = material; }
    void SetUsesTextures(bool usesTextures) { usesTextures_ = usesTextures; }

private:
    GRxMaterial material_;
    bool usesTextures_ = false;
};
