/*
 * Converts text between encodings and maps its case, one code point at a time: Take decodes, an
 * optional mapping changes the point, and Append encodes. The width of the character type selects
 * the encoding, so wchar_t works as UTF-16 or UTF-32. Pure ASCII text bypasses this loop, because
 * its units have the same values in each encoding.
 */
#include "system/Unicode.h"

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>

#include <utf8proc.h>

namespace Unicode {
namespace {

using CodePoint = utf8proc_int32_t;

constexpr CodePoint kReplacement = 0xFFFD;
constexpr CodePoint kHighSurrogates = 0xD800;
constexpr CodePoint kLowSurrogates = 0xDC00;
constexpr CodePoint kSurrogateCount = 0x400;
constexpr CodePoint kFirstSupplementary = 0x10000;
constexpr unsigned kFirstNonAscii = 0x80;

// Half-open range test: for the high kind it accepts 0xD800 to 0xDBFF.
bool IsSurrogate(CodePoint unit, CodePoint kind) { return unit >= kind && unit < kind + kSurrogateCount; }

/// Removes the first character from `text` and answers it.
template <typename Char>
CodePoint Take(std::basic_string_view<Char>& text) {
    // Going through the unsigned type keeps a negative char or wchar_t from being sign-extended.
    auto point = static_cast<CodePoint>(static_cast<std::make_unsigned_t<Char>>(text.front()));
    utf8proc_ssize_t length = 1;
    if constexpr (sizeof(Char) == 1) {
        // The length becomes the number of bytes read, or a negative error code for malformed
        // UTF-8.
        length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &point);
    } else if constexpr (sizeof(Char) == 2) {
        if (IsSurrogate(point, kHighSurrogates) && text.size() > 1 && IsSurrogate(text[1], kLowSurrogates)) {
            // Each half carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 =
            // 0x1F600.
            point = kFirstSupplementary + (point - kHighSurrogates) * kSurrogateCount + (text[1] - kLowSurrogates);
            length = 2;
        }
    }
    // At least one unit goes even after an error; otherwise the loop in Transcode would never end.
    text.remove_prefix(std::max<utf8proc_ssize_t>(length, 1));
    // An unpaired surrogate is caught here, since it is not a valid code point.
    return length > 0 && utf8proc_codepoint_valid(point) ? point : kReplacement;
}

template <typename Char>
void Append(std::basic_string<Char>& text, CodePoint point) {
    if constexpr (sizeof(Char) == 1) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        text.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(point, bytes.data()));
    } else if (sizeof(Char) == 2 && point >= kFirstSupplementary) {
        // The reverse of the sum in Take: 0x1F600 leaves 0xF600, whose quotient 0x3D and remainder
        // 0x200 give 0xD83D 0xDE00.
        text += static_cast<Char>(kHighSurrogates + (point - kFirstSupplementary) / kSurrogateCount);
        text += static_cast<Char>(kLowSurrogates + (point - kFirstSupplementary) % kSurrogateCount);
    } else {
        // Reached for a 4-byte Char, or for a point that fits into one UTF-16 unit.
        text += static_cast<Char>(point);
    }
}

template <typename To, typename From, typename Mapping = std::identity>
std::basic_string<To> Transcode(std::basic_string_view<From> text, Mapping mapping = {}) {
    std::basic_string<To> result;
    // Only a first estimate; the result may grow, as "é" takes one unit in UTF-16 but two in
    // UTF-8.
    result.reserve(text.size());
    while (!text.empty()) Append(result, mapping(Take(text)));
    return result;
}

// Nearly every id and path is ASCII, and an assembly converts several of them per occurrence.
template <typename Char>
bool IsAscii(std::basic_string_view<Char> text) {
    // Collects the bits of all units, so a single one at or above 0x80 shows in the final
    // comparison. Empty text counts as ASCII.
    std::make_unsigned_t<Char> bits = 0;
    for (const Char unit : text) bits |= static_cast<decltype(bits)>(unit);
    return bits < kFirstNonAscii;
}

template <typename To, typename From>
std::basic_string<To> Convert(std::basic_string_view<From> text) {
    return IsAscii(text) ? std::basic_string<To>(text.begin(), text.end()) : Transcode<To>(text);
}

template <char kFromA, char kToA, typename Char>
std::basic_string<Char> MapCase(std::basic_string<Char> text, CodePoint (*mapping)(CodePoint)) {
    if (!IsAscii<Char>(text)) return Transcode<Char, Char>(text, mapping);
    constexpr char kFromZ = kFromA + ('z' - 'a');
    // Shifts letters within the source range only: for upper case, 'b' becomes 98 - 97 + 65 = 66,
    // 'B'.
    for (Char& unit : text) unit = static_cast<Char>(unit >= kFromA && unit <= kFromZ ? unit - kFromA + kToA : unit);
    return text;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) { return Convert<char>(text); }
std::string ToUtf8(std::wstring_view text) { return Convert<char>(text); }
std::u16string ToUtf16(std::string_view text) { return Convert<char16_t>(text); }
std::u16string ToUtf16(std::wstring_view text) { return Convert<char16_t>(text); }
std::wstring ToWide(std::string_view text) { return Convert<wchar_t>(text); }
std::wstring ToWide(std::u16string_view text) { return Convert<wchar_t>(text); }

std::string ToUpper(std::string text) { return MapCase<'a', 'A'>(std::move(text), utf8proc_toupper); }
std::u16string ToLower(std::u16string text) { return MapCase<'A', 'a'>(std::move(text), utf8proc_tolower); }
std::wstring ToLower(std::wstring text) { return MapCase<'A', 'a'>(std::move(text), utf8proc_tolower); }

// Goes by the general category, so digits and titlecase letters are neither upper nor lower.
bool IsUpper(wchar_t character) { return utf8proc_category(character) == UTF8PROC_CATEGORY_LU; }
bool IsLower(wchar_t character) { return utf8proc_category(character) == UTF8PROC_CATEGORY_LL; }

}  // namespace Unicode
