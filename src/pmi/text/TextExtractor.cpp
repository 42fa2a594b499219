#include "pmi/text/TextExtractor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "host/annotation/UCxFontUtil.h"
#include "host/annotation/UCxStringUtil.h"
#include "host/document/FWxSceneDoc.h"
#include "host/store/RSeSegment.h"

namespace {

constexpr std::array<std::wstring_view, 3> kNoteTags{L"<ChamferNote/>", L"<BendNote/>", L"<PunchNote/>"};

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
    for (auto at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

TextExtractor::TextExtractor(FWxSceneDoc* document, std::wstring text, FWxFontIndex baseFont) : document_(document) {
    string_.SetFormattedValue(std::move(text), RDxString::EFormat::kMarkup);
    string_.SetBaseFont(baseFont);
}

bool TextExtractor::Extract() {
    if (!document_) return false;
    if (RSe::TransientSegment().IsEditable()) ReplaceNoteTags();
    UCxStringUtil::SetDefaultCharFormat(string_, *document_);

    const std::size_t lineCount = UCxStringUtil::GetLineCount(string_);
    for (std::size_t index = 0; index < lineCount; ++index) {
        std::wstring line = UCxStringUtil::GetLine(string_, index);
        std::erase(line, L'\r');
        for (const StringTypeFrag& fragment : UCxStringUtil::GetStringTypeFrags(string_, line)) {
            if (fragment.type == StringTypeFrag::EType::kText) ProcessFragment(OwnFontName(fragment), fragment.text);
        }
    }
    return true;
}

// The host would read these tags as plain characters. A note is of one kind, so one kind of tag is looked for.
void TextExtractor::ReplaceNoteTags() {
    std::wstring text = string_.GetOriginalValue();
    const auto tag =
        std::ranges::find_if(kNoteTags, [&](std::wstring_view each) { return text.find(each) != std::wstring::npos; });
    if (tag != kNoteTags.end()) ReplaceAll(text, *tag, kTextPlaceholder);
    string_.SetFormattedValue(std::move(text), RDxString::EFormat::kMarkup);
}

std::wstring TextExtractor::OwnFontName(const StringTypeFrag& fragment) const {
    FWxFontTable& fonts = document_->GetFontTable();
    FWxFont* font = fonts.GetFont(fragment.font);
    if (!font || fragment.font == string_.GetBaseFont()) return {};
    font->Refresh();
    return UCxFontUtil::CompareFonts(font, fonts.GetFont(string_.GetBaseFont())).sameFace ? L"" : font->GetName();
}
