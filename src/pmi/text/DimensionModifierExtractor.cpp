#include "pmi/text/DimensionModifierExtractor.h"

#include <array>

#include "pmi/text/SymbolFont.h"

namespace {

using enum PMI3DAExtensionData::MeasureModifierType2Enum;

constexpr std::array kModifierSymbols{
    SymbolToken{L"ACS", kAnyCrossSection},
    SymbolToken{L"?", kStatistical},
    SymbolToken{L"o", kSquare},
    SymbolToken{L"@", kFreeState},
    kBetweenSymbol,
};

}  // namespace

void DimensionModifierExtractor::ProcessFragment(std::wstring_view fontName, const std::wstring& text) {
    if (CompareFontNames(fontName, kSymbolFontName) == 0) CollectSymbols(text, kModifierSymbols, codes_);
}
