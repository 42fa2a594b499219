#pragma once

#include <string>
#include <string_view>

#include "host/document/FWxFontTable.h"
#include "host/store/RSeAllocator.h"

/// Stands in a text where an embedded object is drawn.
inline constexpr std::wstring_view kTextPlaceholder = L"\\Q";

/// A stretch of formatted text that is of one type and in one font.
struct StringTypeFrag {
    /// Whatever is none of the markup below, a stray "<" included, is text.
    enum class EType {
        kText = 0,
        kPlaceholder = 1,  ///< `kTextPlaceholder`.
        kField = 2,        ///< Capitals in angle brackets, such as `<HDIA>`, where a model value is drawn.
        kStack = 3,        ///< `<Stack>1/2</Stack>`, drawn one above the other.
        kTab = 4,
        kFontChange = 5,  ///< `<Font 3>` begins a run in font 3 of the document; `</Font>` ends the innermost run.
    };

    std::wstring text;
    FWxFontIndex font = FWxFontTable::kStandardFont;  ///< For a font change, the font that holds after it.
    EType type = EType::kText;
};

/// The fragments of `source`, in order; their texts add up to it. Outside font runs the font is `defaultFont`.
RSeVector<StringTypeFrag> SplitFormattedText(std::wstring_view source, FWxFontIndex defaultFont);

/// The lines of `source`, without their line feeds; none for an empty text. Each line can be split by itself: it
/// begins again the font runs that are open at its start.
RSeVector<std::wstring> SplitFormattedLines(std::wstring_view source);
