#pragma once

#include <string>
#include <string_view>

#include "host/annotation/RDxString.h"
#include "host/annotation/StringTypeFrag.h"

class FWxSceneDoc;

/// Walks a formatted text and hands each stretch of plain characters, with the name of its font, to a derived class.
/// It works on a transient copy, so the document's store gains nothing and its text stays as it is.
class TextExtractor {
public:
    /// `document` may be null. `baseFont` is the font of the characters outside any font run.
    TextExtractor(FWxSceneDoc* document, std::wstring text, FWxFontIndex baseFont);
    TextExtractor(const TextExtractor&) = delete;
    TextExtractor& operator=(const TextExtractor&) = delete;
    virtual ~TextExtractor() = default;

    /// False, with nothing walked, when there is no document.
    bool Extract();

private:
    /// `fontName` is empty for text in the face of the base font.
    virtual void ProcessFragment(std::wstring_view fontName, const std::wstring& text) = 0;

    void ReplaceNoteTags();
    std::wstring OwnFontName(const StringTypeFrag& fragment) const;

    FWxSceneDoc* document_;
    RDxString string_;
};
