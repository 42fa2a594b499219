#include "host/annotation/StringTypeFrag.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace {

using EType = StringTypeFrag::EType;

constexpr std::wstring_view kFontBegin = L"<Font ";
constexpr std::wstring_view kFontEnd = L"</Font>";
constexpr std::size_t kMaxFontDigits = 9;

struct Markup {
    EType type;
    std::wstring_view text;
};

/// The start of `text` when that is `opening`, then 1 to `limit` characters of `alphabet`, then ">"; else empty.
std::wstring_view LeadingTag(std::wstring_view text, std::wstring_view opening, std::wstring_view alphabet,
                             std::size_t limit = std::wstring_view::npos) {
    if (!text.starts_with(opening)) return {};
    const std::size_t end = text.find_first_not_of(alphabet, opening.size());
    if (end == std::wstring_view::npos || end == opening.size() || end - opening.size() > limit) return {};
    return text[end] == L'>' ? text.substr(0, end + 1) : std::wstring_view();
}

std::optional<Markup> LeadingMarkup(std::wstring_view text) {
    constexpr std::wstring_view kStackEnd = L"</Stack>";
    for (const Markup& fixed : {Markup{EType::kPlaceholder, kTextPlaceholder}, Markup{EType::kTab, L"\t"},
                                Markup{EType::kFontChange, kFontEnd}}) {
        if (text.starts_with(fixed.text)) return fixed;
    }
    if (const auto tag = LeadingTag(text, kFontBegin, L"0123456789", kMaxFontDigits); !tag.empty()) {
        return Markup{EType::kFontChange, tag};
    }
    if (const auto tag = LeadingTag(text, L"<", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"); !tag.empty()) {
        return Markup{EType::kField, tag};
    }
    const std::size_t stackEnd = text.starts_with(L"<Stack>") ? text.find(kStackEnd) : std::wstring_view::npos;
    if (stackEnd == std::wstring_view::npos) return std::nullopt;
    return Markup{EType::kStack, text.substr(0, stackEnd + kStackEnd.size())};
}

/// The font runs that are open at some point of a text, outermost first.
class OpenRuns {
public:
    void Apply(std::wstring_view fontChange) {
        if (fontChange != kFontEnd) {
            const std::wstring number(fontChange.substr(kFontBegin.size()));
            fonts_.push_back(static_cast<FWxFontIndex>(std::stoul(number)));
        } else if (!fonts_.empty()) {
            fonts_.pop_back();
        }
    }

    FWxFontIndex FontOr(FWxFontIndex outside) const { return fonts_.empty() ? outside : fonts_.back(); }

    /// The markup that opens them all.
    std::wstring Opening() const {
        std::wstring markup;
        for (const FWxFontIndex font : fonts_) markup.append(kFontBegin).append(std::to_wstring(font)).append(L">");
        return markup;
    }

private:
    std::vector<FWxFontIndex> fonts_;
};

}  // namespace

RSeVector<StringTypeFrag> SplitFormattedText(std::wstring_view source, FWxFontIndex defaultFont) {
    RSeVector<StringTypeFrag> fragments;
    OpenRuns runs;
    while (!source.empty()) {
        const Markup next = LeadingMarkup(source).value_or(Markup{EType::kText, source.substr(0, 1)});
        if (next.type == EType::kFontChange) runs.Apply(next.text);
        if (next.type == EType::kText && !fragments.empty() && fragments.back().type == EType::kText) {
            fragments.back().text += next.text;
        } else {
            fragments.push_back({std::wstring(next.text), runs.FontOr(defaultFont), next.type});
        }
        source.remove_prefix(next.text.size());
    }
    return fragments;
}

RSeVector<std::wstring> SplitFormattedLines(std::wstring_view source) {
    if (source.empty()) return {};
    RSeVector<std::wstring> lines(1);
    OpenRuns runs;
    for (const StringTypeFrag& fragment : SplitFormattedText(source, FWxFontTable::kStandardFont)) {
        if (fragment.type == EType::kFontChange) runs.Apply(fragment.text);
        for (const wchar_t character : fragment.text) {
            if (character == L'\n' && fragment.type == EType::kText) {
                lines.push_back(runs.Opening());
            } else {
                lines.back() += character;
            }
        }
    }
    return lines;
}
