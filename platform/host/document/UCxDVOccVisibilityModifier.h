#pragma once

#include <utility>

#include "host/document/UCxDesignViewOccModifier.h"

/// Shows or hides an occurrence.
class UCxDVOccVisibilityModifier : public UCxDesignViewOccModifier {
public:
    UCxDVOccVisibilityModifier(RDxOccurrencePath path, bool visible)
        : UCxDesignViewOccModifier(std::move(path)), visible_(visible) {}

    bool IsVisible() const { return visible_; }

private:
    bool visible_;
};

using UCxDVNodeVisibilityModifier = UCxDVNodeModifier<UCxDVOccVisibilityModifier>;
