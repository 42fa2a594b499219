#include "pmi/text/BetweenModifierExtractor.h"

#include <array>

#include "pmi/text/SymbolFont.h"

void BetweenModifierExtractor::ProcessFragment(std::wstring_view fontName, const std::wstring& text) {
    if (CompareFontNames(fontName, kSymbolFontName) == 0) {
        CollectSymbols(text, std::array{kBetweenSymbol}, codes_);
    } else {
        textFragments_.push_back(text);
    }
}
