#pragma once

#include <string>
#include <utility>

#include "host/assets/FWxRenderingStyle.h"
#include "host/document/UCxDesignViewOccModifier.h"

/// Gives an occurrence another appearance.
class UCxDVOccColorModifier : public UCxDesignViewOccModifier {
public:
    UCxDVOccColorModifier(RDxOccurrencePath path, RSeRef<FWxRenderingStyle> style)
        : UCxDesignViewOccModifier(std::move(path)), style_(style) {}

    /// Empty, as is its name, when the style has been deleted.
    RSeRef<FWxRenderingStyle> GetRenderingStyle() const { return style_; }
    std::wstring GetRenderingStyleName() const { return style_ ? style_->GetStyleName() : std::wstring(); }

private:
    RSeRef<FWxRenderingStyle> style_;
};

using UCxDVNodeColorModifier = UCxDVNodeModifier<UCxDVOccColorModifier>;
