#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/document/UCxDesignViewOccModifier.h"
#include "host/store/RSeMetaType.h"

class FWxRenderingStyle;
class UFRxState;

/// A named way of looking at a document: a list of modifiers, of which a later one wins over an earlier one.
class FWxDesignView : public RSeObject {
public:
    enum class EOrigin { kUser, kSystem };
    using Occurrences = std::span<const RSeRef<RDxComponentInstance>>;

    explicit FWxDesignView(std::wstring name, EOrigin origin = EOrigin::kUser)
        : name_(std::move(name)), origin_(origin) {}

    const std::wstring& GetName() const { return name_; }
    bool IsSystem() const { return origin_ == EOrigin::kSystem; }
    bool HasModifiers() const { return !modifiers_.empty(); }

    /// Null unless the document's file keeps a state for the view.
    const UFRxState* GetUFRxState() const { return state_; }

    /// The last modifier of class `T` for exactly this occurrence path and node (empty: the occurrence as a whole).
    template <typename T>
    RSeRef<T> FindModifier(Occurrences path, RSeRef<RDxNode> node = {}) const {
        return RSeNarrow<T>(FindModifier(RSeMetaType::Of<T>(), path, node));
    }

    /// What this view's own modifiers say; nothing where they leave the occurrence or node alone.
    std::optional<bool> FindVisibility(Occurrences path, RSeRef<RDxNode> node = {}) const;
    RSeRef<FWxRenderingStyle> FindColor(Occurrences path, RSeRef<RDxNode> node = {}) const;

    // Authoring.
    void SetUFRxState(const UFRxState& state) { state_ = &state; }
    void AddModifier(RSeRef<FWxDesignViewModifier> modifier);

private:
    friend class FWxDesignViewModifierIterator;

    RSeRefBase FindModifier(const RSeMetaType& type, Occurrences path, RSeRef<RDxNode> node) const;

    std::wstring name_;
    EOrigin origin_;
    const UFRxState* state_ = nullptr;
    std::vector<RSeRef<FWxDesignViewModifier>> modifiers_;
    std::unordered_map<std::size_t, std::vector<RSeRef<UCxDesignViewOccModifier>>> modifiersByTargetHash_;
};

/// Hands out a view's modifiers in order, then empty handles. An empty view handle has none.
class FWxDesignViewModifierIterator {
public:
    explicit FWxDesignViewModifierIterator(RSeRef<FWxDesignView> view) : view_(view) {}

    RSeRef<FWxDesignViewModifier> GetNext();

private:
    RSeRef<FWxDesignView> view_;
    std::size_t next_ = 0;
};
