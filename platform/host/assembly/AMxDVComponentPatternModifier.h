#pragma once

#include <utility>

#include "host/assembly/RDxComponentPattern.h"
#include "host/document/UCxDesignViewOccModifier.h"

/// Shows or hides all members of a pattern. Its path leads to the assembly that holds the pattern. A modifier of a
/// single member wins over it, whichever comes first.
class AMxDVComponentPatternModifier : public UCxDesignViewOccModifier {
public:
    AMxDVComponentPatternModifier(RDxOccurrencePath path, RSeRef<RDxComponentPattern> pattern, bool visible)
        : UCxDesignViewOccModifier(std::move(path)), pattern_(pattern), visible_(visible) {}

    EKind GetKind() const override { return EKind::kComponentPattern; }
    RSeRef<RDxNode> GetNode() const override { return pattern_; }
    bool IsVisible() const { return visible_; }

private:
    RSeRef<RDxComponentPattern> pattern_;
    bool visible_;
};
