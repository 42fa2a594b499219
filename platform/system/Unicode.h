#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8, UTF-16 and wide text, whatever the width of `wchar_t`, and case mapping over all of
/// Unicode. Malformed input becomes U+FFFD; the locale plays no role.
namespace Unicode {

std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::wstring_view text);
std::u16string ToUtf16(std::string_view text);
std::u16string ToUtf16(std::wstring_view text);
std::wstring ToWide(std::string_view text);
std::wstring ToWide(std::u16string_view text);

std::string ToUpper(std::string text);
std::u16string ToLower(std::u16string text);
std::wstring ToLower(std::wstring text);

bool IsUpper(wchar_t character);
bool IsLower(wchar_t character);

}  // namespace Unicode
