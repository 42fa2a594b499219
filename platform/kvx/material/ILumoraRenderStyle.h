#pragma once

#include <optional>

#include "kvx/api/IRenderStyle.h"

namespace KVX {

/// A style that an asset of the host's material system may back.
class ILumoraRenderStyle : public IRenderStyle {
public:
    /// What the host's user calls the style.
    virtual UTF16String Name() const = 0;

    /// The asset with its images embedded, as JSON; nothing for a style that does not hand its asset out.
    virtual std::optional<UTF8String> SerializedAsset() const = 0;
};

}  // namespace KVX
