#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "kvx/pmi/Enums.h"

/// The font whose characters are the symbols of geometric dimensioning and tolerancing.
inline constexpr std::wstring_view kSymbolFontName = L"ZEGDT";

/// The characters that draw one symbol in the symbol font.
struct SymbolToken {
    std::wstring_view token;
    PMI3DAExtensionData::MeasureModifierType2Enum code;
};

inline constexpr SymbolToken kBetweenSymbol{L"#", PMI3DAExtensionData::MeasureModifierType2Enum::kBetween};

/// -1, 0 or 1 as `a` is before, equal to or after `b`, without regard to the case of A to Z and to whatever follows
/// from ".ttf" on.
int CompareFontNames(std::wstring_view a, std::wstring_view b);

/// Whether `token` stands at `cursor`, which is within the text; if so the cursor moves past it.
bool MatchToken(std::wstring_view text, std::wstring_view token, std::size_t& cursor);

/// Appends the code of each of `symbols` that stands in `text`, in reading order.
void CollectSymbols(std::wstring_view text, std::span<const SymbolToken> symbols,
                    std::vector<PMI3DAExtensionData::MeasureModifierType2Enum>& codes);
