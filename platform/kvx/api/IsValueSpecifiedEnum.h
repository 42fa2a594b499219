#pragma once

#include <optional>

namespace KVX {

/// The result of a query with an out-parameter. An absent value is not an error.
enum class IsValueSpecifiedEnum { kNotSpecified = 0, kSpecified = 1 };

inline constexpr IsValueSpecifiedEnum kNotSpecified = IsValueSpecifiedEnum::kNotSpecified;
inline constexpr IsValueSpecifiedEnum kSpecified = IsValueSpecifiedEnum::kSpecified;

constexpr IsValueSpecifiedEnum SpecifiedIf(bool condition) { return condition ? kSpecified : kNotSpecified; }

constexpr bool IsSpecified(IsValueSpecifiedEnum result) { return result == kSpecified; }

/// Answers a query with `value`.
template <typename T>
IsValueSpecifiedEnum Specify(T& out, const T& value) {
    out = value;
    return kSpecified;
}

/// Answers a query with `value` when there is one, and leaves `out` alone when not.
template <typename T>
IsValueSpecifiedEnum Specify(T& out, const std::optional<T>& value) {
    return value ? Specify(out, *value) : kNotSpecified;
}

}  // namespace KVX
