#pragma once

#include <string>
#include <utility>

#include "host/assets/FBxLumoraAssetPtr.h"
#include "host/assets/FWxStyle.h"
#include "host/store/UTxGUID.h"

/// A style that an asset of the material system may back.
class FWxLumoraStyleBase : public FWxStyle {
public:
    static constexpr bool kLoadAsset = true;

    /// Null for a style without an asset. An asset is read on first use: until a call asks to `load` it, null too.
    FBxLumoraAssetPtr GetLumoraAsset(bool load) const {
        assetLoaded_ = assetLoaded_ || load;
        return assetLoaded_ ? asset_ : FBxLumoraAssetPtr();
    }

    /// Equal for the copies of one style in different documents. Follows from the name unless it was set.
    const UTxGUID& GetLumoraAssetGUID() const { return assetGuid_; }

    /// The asset's id in its library, and the label of that library; empty for a style that comes from none.
    const std::wstring& GetLumoraAssetId() const { return assetId_; }
    const std::wstring& GetReferenceLabel() const { return referenceLabel_; }

    // Authoring.
    void SetLumoraAsset(FBxLumoraAssetPtr asset) { asset_ = asset; }
    void SetLumoraAssetGUID(const UTxGUID& guid) { assetGuid_ = guid; }
    void SetLumoraAssetId(std::wstring id) { assetId_ = std::move(id); }
    void SetReferenceLabel(std::wstring label) { referenceLabel_ = std::move(label); }

protected:
    FWxLumoraStyleBase(Kind kind, std::wstring name)
        : FWxStyle(kind, std::move(name)), assetGuid_(UTxGUID::FromName(GetStyleName())) {}

private:
    FBxLumoraAssetPtr asset_;
    mutable bool assetLoaded_ = false;
    UTxGUID assetGuid_;
    std::wstring assetId_;
    std::wstring referenceLabel_;
};
