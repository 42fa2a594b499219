/*
 * Pairs a name with a value of one of five types; `SetProperty` replaces both together.
 */
#pragma once

#include <ctime>
#include <utility>
#include <variant>

#include "kvx/api/UTF16String.h"

namespace KVX {

/// A named value of a document.
class CustomProperty {
public:
    using Variant = std::variant<UTF16String, int, double, bool, std::tm>;

    void SetProperty(UTF16String name, Variant value) {
        name_ = std::move(name);
        value_ = std::move(value);
    }

    const UTF16String& Name() const { return name_; }
    const Variant& Value() const { return value_; }

private:
    UTF16String name_;
    // Holds a default `UTF16String`, the first alternative, until `SetProperty` is called.
    Variant value_;
};

}  // namespace KVX
