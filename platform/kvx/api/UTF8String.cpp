/*
 * Converts UTF-16 and wide text to UTF-8, and back to wide, through `Unicode`, and writes the
 * stored bytes to streams as they are.
 */
#include "kvx/api/UTF8String.h"

#include <ostream>

#include "kvx/api/UTF16String.h"
#include "system/Unicode.h"

namespace KVX {

UTF8String::UTF8String(std::wstring_view text) : text_(Unicode::ToUtf8(text)) {}

UTF8String::UTF8String(const UTF16String& text) : text_(Unicode::ToUtf8(text.Str())) {}

std::wstring UTF8String::ToWide() const { return Unicode::ToWide(text_); }

UTF8String& UTF8String::ToUpper() {
    text_ = Unicode::ToUpper(std::move(text_));
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const UTF8String& text) { return stream << text.Str(); }

}  // namespace KVX
