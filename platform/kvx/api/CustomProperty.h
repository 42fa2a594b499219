#pragma once

#include <ctime>
#include <utility>
#include <variant>

#include "kvx/api/UTF16String.h"

namespace KVX {

enum class CustomPropertyTypeEnum { kText = 0, kInteger = 1, kDouble = 2, kBool = 3, kDate = 4 };

/// A named value of a document.
class CustomProperty {
public:
    /// The alternatives are in the order of `CustomPropertyTypeEnum`.
    using Variant = std::variant<UTF16String, int, double, bool, std::tm>;

    void SetProperty(UTF16String name, Variant value) {
        name_ = std::move(name);
        value_ = std::move(value);
    }

    const UTF16String& Name() const { return name_; }
    CustomPropertyTypeEnum Type() const { return static_cast<CustomPropertyTypeEnum>(value_.index()); }
    const Variant& Value() const { return value_; }

private:
    UTF16String name_;
    Variant value_;
};

}  // namespace KVX
