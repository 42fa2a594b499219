#pragma once

#include <string>
#include <utility>

#include "host/document/FWxFontTable.h"
#include "host/document/RDxNode.h"

/// A text of the model. Formatted text carries the markup that `StringTypeFrag.h` describes.
class RDxString : public RDxNode {
public:
    enum class EFormat { kMarkup = 305 };

    RDxString() = default;
    explicit RDxString(std::wstring source) : source_(std::move(source)) {}

    /// The text as it was entered, markup and all.
    const std::wstring& GetOriginalValue() const { return source_; }

    /// The text as it reads, without its font changes.
    std::wstring GetCurrentValue() const;

    void SetFormattedValue(std::wstring source, EFormat /*format*/) { source_ = std::move(source); }

    /// The font that the text's owner asks for.
    FWxFontIndex GetBaseFont() const { return baseFont_; }
    void SetBaseFont(FWxFontIndex font) { baseFont_ = font; }

    /// The font in which characters outside any font run are laid out.
    FWxFontIndex GetDefaultFont() const { return defaultFont_; }
    void SetDefaultFont(FWxFontIndex font) { defaultFont_ = font; }

private:
    std::wstring source_;
    FWxFontIndex baseFont_ = FWxFontTable::kStandardFont;
    FWxFontIndex defaultFont_ = FWxFontTable::kStandardFont;
};
