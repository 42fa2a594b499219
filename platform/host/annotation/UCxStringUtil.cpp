#include "host/annotation/UCxStringUtil.h"

#include "host/document/FWxSceneDoc.h"

namespace UCxStringUtil {

void SetDefaultCharFormat(RDxString& string, FWxSceneDoc& document) {
    const bool known = document.GetFontTable().GetFont(string.GetBaseFont()) != nullptr;
    string.SetDefaultFont(known ? string.GetBaseFont() : FWxFontTable::kStandardFont);
}

std::size_t GetLineCount(const RDxString& string) { return SplitFormattedLines(string.GetOriginalValue()).size(); }

std::wstring GetLine(const RDxString& string, std::size_t index) {
    return SplitFormattedLines(string.GetOriginalValue()).at(index);
}

RSeVector<StringTypeFrag> GetStringTypeFrags(const RDxString& string, std::wstring_view line) {
    return SplitFormattedText(line, string.GetDefaultFont());
}

}  // namespace UCxStringUtil
