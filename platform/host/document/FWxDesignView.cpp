#include "host/document/FWxDesignView.h"

#include <algorithm>
#include <ranges>

#include "host/document/UCxDVOccColorModifier.h"
#include "host/document/UCxDVOccVisibilityModifier.h"

namespace {

std::size_t TargetHash(FWxDesignView::Occurrences path, RSeRef<RDxNode> node) {
    constexpr std::size_t kMultiplier = 1'000'003;
    std::size_t hash = std::hash<RSeRefBase>{}(node);
    for (const auto& occurrence : path) hash = hash * kMultiplier + std::hash<RSeRefBase>{}(occurrence);
    return hash;
}

}  // namespace

std::optional<bool> FWxDesignView::FindVisibility(Occurrences path, RSeRef<RDxNode> node) const {
    const auto modifier = FindModifier<UCxDVOccVisibilityModifier>(path, node);
    return modifier ? std::optional(modifier->IsVisible()) : std::nullopt;
}

RSeRef<FWxRenderingStyle> FWxDesignView::FindColor(Occurrences path, RSeRef<RDxNode> node) const {
    const auto modifier = FindModifier<UCxDVOccColorModifier>(path, node);
    return modifier ? modifier->GetRenderingStyle() : RSeRef<FWxRenderingStyle>{};
}

void FWxDesignView::AddModifier(RSeRef<FWxDesignViewModifier> modifier) {
    modifiers_.push_back(modifier);
    if (const auto targeted = RSeNarrow<UCxDesignViewOccModifier>(modifier)) {
        modifiersByTargetHash_[TargetHash(targeted->OwnPath(), targeted->GetNode())].push_back(targeted);
    }
}

RSeRefBase FWxDesignView::FindModifier(const RSeMetaType& type, Occurrences path, RSeRef<RDxNode> node) const {
    const auto candidates = modifiersByTargetHash_.find(TargetHash(path, node));
    if (candidates == modifiersByTargetHash_.end()) return {};
    for (const auto& modifier : std::views::reverse(candidates->second)) {
        if (type.IsMetaBaseOf(modifier) && modifier->GetNode() == node &&
            std::ranges::equal(modifier->OwnPath(), path)) {
            return modifier;
        }
    }
    return {};
}

RSeRef<FWxDesignViewModifier> FWxDesignViewModifierIterator::GetNext() {
    if (!view_ || next_ == view_->modifiers_.size()) return {};
    return view_->modifiers_[next_++];
}
