#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>

/// One row of a short constant table that turns one code into another.
template <typename From, typename To>
struct Mapping {
    From from;
    To to;
};

/// What the first row for `key` gives; nothing when the table has no such row.
template <typename From, typename To, std::size_t kRows>
constexpr std::optional<To> Map(const Mapping<From, To> (&table)[kRows], const std::type_identity_t<From>& key) {
    for (const auto& row : table) {
        if (row.from == key) return row.to;
    }
    return std::nullopt;
}
