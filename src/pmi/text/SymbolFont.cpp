#include "pmi/text/SymbolFont.h"

#include <algorithm>
#include <string>

namespace {

std::wstring ComparableName(std::wstring_view fontName) {
    std::wstring name(fontName);
    for (wchar_t& character : name) {
        if (character >= L'A' && character <= L'Z') character += L'a' - L'A';
    }
    return name.substr(0, name.find(L".ttf"));
}

}  // namespace

int CompareFontNames(std::wstring_view a, std::wstring_view b) {
    return std::clamp(ComparableName(a).compare(ComparableName(b)), -1, 1);
}

bool MatchToken(std::wstring_view text, std::wstring_view token, std::size_t& cursor) {
    if (!text.substr(cursor).starts_with(token)) return false;
    cursor += token.size();
    return true;
}

void CollectSymbols(std::wstring_view text, std::span<const SymbolToken> symbols,
                    std::vector<PMI3DAExtensionData::MeasureModifierType2Enum>& codes) {
    for (std::size_t cursor = 0; cursor < text.size();) {
        const auto matched = std::ranges::find_if(
            symbols, [&](const SymbolToken& symbol) { return MatchToken(text, symbol.token, cursor); });
        if (matched != symbols.end()) {
            codes.push_back(matched->code);
        } else {
            ++cursor;
        }
    }
}
