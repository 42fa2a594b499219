#pragma once

#include <map>
#include <string>
#include <utility>

#include "host/document/RDxNode.h"

/// The computed state of a feature control frame; a dependent of the frame.
class DUxGDTState : public RDxNode {
public:
    /// The formatted texts around the frame.
    enum class EText { kNote = 16 };

    bool HasNote() const { return !Value(EText::kNote).empty(); }

    /// Empty when the frame has no such text.
    std::wstring Value(EText which) const {
        const auto found = texts_.find(which);
        return found != texts_.end() ? found->second : std::wstring();
    }

    // Authoring.
    void SetValue(EText which, std::wstring text) { texts_[which] = std::move(text); }

private:
    std::map<EText, std::wstring> texts_;
};
