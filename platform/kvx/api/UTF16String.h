/*
 * Wraps a `std::u16string` as a value type with conversions from UTF-8 and wide text, plus
 * concatenation, comparison and hashing, so that it can be a key in ordered and hashed containers.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "kvx/api/UTF8String.h"

namespace KVX {

/// The text of labels, names and paths. Equality and order are exact and case-sensitive.
class UTF16String {
public:
    UTF16String() = default;
    // Reads up to the first zero unit; the pointer must not be null.
    UTF16String(const char16_t* text) : text_(text) {}
    UTF16String(std::u16string text) : text_(std::move(text)) {}
    /// From a UTF-8 literal.
    UTF16String(const char* text);
    explicit UTF16String(std::wstring_view text);
    explicit UTF16String(const UTF8String& text);

    const std::u16string& Str() const { return text_; }
    std::wstring ToWide() const;
    bool IsEmpty() const { return text_.empty(); }

    /// Changes this text.
    UTF16String& ToLower();

    UTF16String& operator+=(const UTF16String& tail) {
        text_ += tail.text_;
        return *this;
    }
    // `head` is a copy or a moved temporary, so in `a + b + c` the second step appends to the
    // result of the first.
    friend UTF16String operator+(UTF16String head, const UTF16String& tail) {
        head += tail;
        return head;
    }
    friend bool operator==(const UTF16String&, const UTF16String&) = default;
    // Compares code units, so U+1F600, stored as D83D DE00, comes before U+FF5E, while
    // `UTF8String` orders the two the other way round.
    friend std::strong_ordering operator<=>(const UTF16String&, const UTF16String&) = default;

private:
    std::u16string text_;
};

/// Writes UTF-8.
std::ostream& operator<<(std::ostream& stream, const UTF16String& text);

}  // namespace KVX

template <>
struct std::hash<KVX::UTF16String> {
    std::size_t operator()(const KVX::UTF16String& text) const { return std::hash<std::u16string>{}(text.Str()); }
};
