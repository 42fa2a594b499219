#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kvx/api/Color.h"
#include "kvx/api/IndexedList.h"
#include "kvx/api/Matrix3d.h"
#include "kvx/api/Time.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"
#include "kvx/api/Vector.h"

struct cJSON;

namespace KVX {

/// A JSON value. Records write their content with it, and consumers read it back:
///
///     Json::Object({{"name", name_}, {"up", up_}, {"items", items_}, {"limit", optionalLimit_}}).Text()
///     Json::Parse(content.Data())["items"][0]["name"].AsString()
///
/// Numbers are written in the shortest form that reads back exactly, whatever the locale. JSON has none that are not
/// finite; those become the strings "nan", "inf" and "-inf".
class Json {
public:
    struct Member;

    /// Null.
    Json() = default;
    Json(const Json& other);
    Json(Json&&) noexcept = default;
    Json& operator=(const Json& other) { return *this = Json(other); }
    Json& operator=(Json&&) noexcept = default;
    ~Json() = default;

    template <std::integral T>
    Json(T value) : Json(FromIntegral(value)) {}
    template <typename T>
        requires std::is_enum_v<T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(const std::string& text) : Json(text.c_str()) {}
    Json(const std::wstring& text) : Json(UTF8String(text)) {}
    Json(const UTF8String& text) : Json(text.Str()) {}
    Json(const UTF16String& text) : Json(UTF8String(text)) {}
    Json(const Time& time) : Json(time.ToString()) {}
    Json(const Vector& vector);
    /// [red, green, blue, alpha]
    Json(const Color& color);
    /// Sixteen numbers, row by row.
    Json(const Matrix3d& matrix);

    template <typename T>
        requires requires(const T& value) { value.ToJson(); }
    Json(const T& value) : Json(value.ToJson()) {}
    template <typename T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <typename T>
    Json(const std::unique_ptr<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <typename T>
    Json(const std::vector<T>& items) : Json(Array(items)) {}
    template <typename T>
    Json(const IndexedList<T>& items) : Json(Array(items)) {}

    /// Members that are null, such as an empty optional, are left out.
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array();
    template <typename Range>
    static Json Array(const Range& items) {
        return Array(items, [](const auto& item) { return Json(item); });
    }
    template <typename Range, typename Convert>
    static Json Array(const Range& items, Convert convert) {
        Json array = Array();
        for (const auto& item : items) array.Add(convert(item));
        return array;
    }

    /// Adds a member that this object does not have yet, unless `value` is null.
    Json& Set(const char* key, Json value);
    /// Appends to this array.
    Json& Add(Json item);

    /// On one line.
    UTF8String Text() const;

    // Reading. Malformed text, a value of another type and an absent member or item throw `GeneralException`.

    static Json Parse(const UTF8String& text);

    bool IsNull() const { return !node_; }
    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    /// The items of an array, or the values of an object's members.
    std::vector<Json> Items() const;
    /// The names of an object's members; none for any other value.
    std::vector<std::string> Keys() const;
    std::size_t Size() const;
    bool AsBool() const;
    double AsDouble() const;
    std::int64_t AsInt() const;
    std::string AsString() const;

    /// Equal when they have the same text.
    friend bool operator==(const Json& left, const Json& right) { return left.Text() == right.Text(); }

private:
    struct Deleter {
        void operator()(cJSON* node) const;
    };

    /// Takes a node that cJSON has just made; null means that it ran out of memory.
    static Json Adopt(cJSON* node);
    static Json CopyOf(const cJSON* node);
    static Json FromBool(bool value);
    static Json FromNumberText(const std::string& text);

    template <std::integral T>
    static Json FromIntegral(T value) {
        if constexpr (std::same_as<T, bool>) {
            return FromBool(value);
        } else {
            return FromNumberText(std::to_string(value));
        }
    }

    std::unique_ptr<cJSON, Deleter> node_;
};

struct Json::Member {
    const char* key;
    /// Mutable, so that `Object` can move it out of its initializer list.
    mutable Json value;
};

/// A template, so that it does not offer itself for every type that converts to `Json`.
template <std::same_as<Json> T>
std::ostream& operator<<(std::ostream& stream, const T& json) {
    return stream << json.Text();
}

}  // namespace KVX
