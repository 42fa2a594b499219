#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace KVX {

class UTF16String;

/// The text of every id. Equality and order are exact and case-sensitive.
class UTF8String {
public:
    UTF8String() = default;
    UTF8String(const char* text) : text_(text) {}
    UTF8String(std::string text) : text_(std::move(text)) {}
    explicit UTF8String(std::string_view text) : text_(text) {}
    explicit UTF8String(std::wstring_view text);
    explicit UTF8String(const UTF16String& text);

    const std::string& Str() const { return text_; }
    std::wstring ToWide() const;
    bool IsEmpty() const { return text_.empty(); }

    /// Changes this text.
    UTF8String& ToUpper();

    UTF8String& operator+=(const UTF8String& tail) {
        text_ += tail.text_;
        return *this;
    }
    friend UTF8String operator+(UTF8String head, const UTF8String& tail) {
        head += tail;
        return head;
    }
    friend bool operator==(const UTF8String&, const UTF8String&) = default;
    friend std::strong_ordering operator<=>(const UTF8String&, const UTF8String&) = default;

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const UTF8String& text);

}  // namespace KVX

template <>
struct std::hash<KVX::UTF8String> {
    // Not noexcept: that makes the standard containers keep the hash of each key instead of computing it again.
    std::size_t operator()(const KVX::UTF8String& text) const { return std::hash<std::string>{}(text.Str()); }
};
