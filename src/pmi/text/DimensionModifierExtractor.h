#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kvx/pmi/Enums.h"
#include "pmi/text/TextExtractor.h"

/// Finds the modifier symbols in the text of a dimension.
class DimensionModifierExtractor final : public TextExtractor {
public:
    using TextExtractor::TextExtractor;

    /// In reading order.
    const std::vector<PMI3DAExtensionData::MeasureModifierType2Enum>& Codes() const { return codes_; }

private:
    void ProcessFragment(std::wstring_view fontName, const std::wstring& text) override;

    std::vector<PMI3DAExtensionData::MeasureModifierType2Enum> codes_;
};
