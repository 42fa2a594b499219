#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The number of an entry in a document's font table; they start at 1.
using FWxFontIndex = std::uint32_t;

struct FWxFontFormat {
    std::wstring face;  ///< A family name, or the name of a font file.
    double height = 0.35;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FWxFontFormat&, const FWxFontFormat&) = default;
};

/// One entry of a font table. The font itself is loaded on demand.
class FWxFont {
public:
    explicit FWxFont(FWxFontFormat format) : format_(std::move(format)) {}

    const FWxFontFormat& Format() const { return format_; }

    /// Loads the font that the format asks for.
    void Refresh() { name_ = format_.face; }

    /// The name of the loaded font; empty before the first `Refresh`.
    const std::wstring& GetName() const { return name_; }

private:
    FWxFontFormat format_;
    std::wstring name_;
};

/// The fonts that the texts of one document use.
class FWxFontTable {
public:
    static constexpr FWxFontIndex kStandardFont = 1;

    /// Null for an index that the table does not have.
    FWxFont* GetFont(FWxFontIndex index) {
        return index >= kStandardFont && index <= fonts_.size() ? &fonts_[index - 1] : nullptr;
    }

    // Authoring.
    FWxFontIndex FindOrAdd(const FWxFontFormat& format);

private:
    std::vector<FWxFont> fonts_{FWxFont({.face = L"Technical"})};
};
