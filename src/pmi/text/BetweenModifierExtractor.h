#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kvx/pmi/Enums.h"
#include "pmi/text/TextExtractor.h"

/// Takes the note of a feature control frame apart into its "between" symbols and the labels around them.
class BetweenModifierExtractor final : public TextExtractor {
public:
    using TextExtractor::TextExtractor;

    /// One for each "between" symbol.
    const std::vector<PMI3DAExtensionData::MeasureModifierType2Enum>& Codes() const { return codes_; }

    /// The stretches that are not in the symbol font, in reading order.
    const std::vector<std::wstring>& TextFragments() const { return textFragments_; }

private:
    void ProcessFragment(std::wstring_view fontName, const std::wstring& text) override;

    std::vector<PMI3DAExtensionData::MeasureModifierType2Enum> codes_;
    std::vector<std::wstring> textFragments_;
};
