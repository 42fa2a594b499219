#pragma once

#include <optional>
#include <utility>

#include "host/assets/IAssetInstance.h"
#include "kvx/material/ILumoraRenderStyle.h"

namespace KVX {

/// The base of a producer's own styles.
class LumoraRenderStyle : public ILumoraRenderStyle {
public:
    /// `asset` may be null, and otherwise outlives the style.
    LumoraRenderStyle(const quenbrook::platform::assets::IAssetInstance* asset, UTF8String id, UTF16String label,
                      UTF16String name)
        : asset_(asset), id_(std::move(id)), label_(std::move(label)), name_(std::move(name)) {}

    UTF8String Id() const override { return id_; }
    UTF16String Label() const override { return label_; }
    UTF16String Name() const override { return name_; }
    std::optional<UTF8String> SerializedAsset() const override;

private:
    const quenbrook::platform::assets::IAssetInstance* asset_;
    UTF8String id_;
    UTF16String label_;
    UTF16String name_;
};

}  // namespace KVX
