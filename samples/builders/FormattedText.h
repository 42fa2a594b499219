#pragma once

#include <string>

#include "host/document/FWxSceneDoc.h"

namespace samples {

/// `text` as a font run, to be put into a formatted text of the document.
inline std::wstring InFont(FWxSceneDoc& document, const FWxFontFormat& font, const std::wstring& text) {
    return L"<Font " + std::to_wstring(document.GetFontTable().FindOrAdd(font)) + L">" + text + L"</Font>";
}

/// A run in the font of the GD&T symbols, in which "#" is the arrow that means "between".
inline std::wstring Symbols(FWxSceneDoc& document, const std::wstring& characters) {
    return InFont(document, {.face = L"ZEGDT"}, characters);
}

}  // namespace samples
