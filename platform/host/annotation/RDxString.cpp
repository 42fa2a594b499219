#include "host/annotation/RDxString.h"

#include "host/annotation/StringTypeFrag.h"

std::wstring RDxString::GetCurrentValue() const {
    std::wstring value;
    for (const StringTypeFrag& fragment : SplitFormattedText(source_, defaultFont_)) {
        if (fragment.type != StringTypeFrag::EType::kFontChange) value += fragment.text;
    }
    return value;
}
