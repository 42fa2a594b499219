/*
 * Wraps a plain pointer to an asset instance, null by default. Copies share the target and do not
 * keep it alive, so the asset must outlive them.
 */
#pragma once

namespace quenbrook::platform::assets {
class IAssetInstance;
}

/// Names a material asset of a document, or none.
class FBxLumoraAssetPtr {
public:
    FBxLumoraAssetPtr() = default;
    explicit FBxLumoraAssetPtr(const quenbrook::platform::assets::IAssetInstance* target) : target_(target) {}

    bool IsNull() const { return target_ == nullptr; }
    const quenbrook::platform::assets::IAssetInstance* GetTarget() const { return target_; }

private:
    const quenbrook::platform::assets::IAssetInstance* target_ = nullptr;
};
