/*
 * Connects UTF-16 text to UTF-8 and wide text by way of `Unicode`, which does the converting and
 * the case mapping.
 */
#include "kvx/api/UTF16String.h"

#include <ostream>

#include "system/Unicode.h"

namespace KVX {

UTF16String::UTF16String(const char* text) : text_(Unicode::ToUtf16(text)) {}

UTF16String::UTF16String(std::wstring_view text) : text_(Unicode::ToUtf16(text)) {}

UTF16String::UTF16String(const UTF8String& text) : text_(Unicode::ToUtf16(text.Str())) {}

std::wstring UTF16String::ToWide() const { return Unicode::ToWide(text_); }

UTF16String& UTF16String::ToLower() {
    // Hands the buffer over by move and takes back the result, which replaces the old text.
    text_ = Unicode::ToLower(std::move(text_));
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const UTF16String& text) { return stream << UTF8String(text); }

}  // namespace KVX
