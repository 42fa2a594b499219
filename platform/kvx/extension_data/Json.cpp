#include "kvx/extension_data/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <new>

#include <cjson/cJSON.h>
#include <fmt/format.h>

#include "kvx/api/Exceptions.h"

namespace KVX {
namespace {

void Require(bool condition, std::string_view what) {
    if (!condition) throw GeneralException(fmt::format("The JSON value is not {}.", what));
}

const cJSON* FindMember(const cJSON* object, std::string_view key) {
    return cJSON_GetObjectItemCaseSensitive(object, std::string(key).c_str());
}

}  // namespace

void Json::Deleter::operator()(cJSON* node) const { cJSON_Delete(node); }

Json Json::Adopt(cJSON* node) {
    if (!node) throw std::bad_alloc();
    Json json;
    json.node_.reset(node);
    return json;
}

Json Json::CopyOf(const cJSON* node) {
    return node && !cJSON_IsNull(node) ? Adopt(cJSON_Duplicate(node, /*recurse=*/true)) : Json();
}

Json Json::FromBool(bool value) { return Adopt(cJSON_CreateBool(value)); }

// cJSON's own numbers lose the last digit of some doubles, and the low bits of large integers.
Json Json::FromNumberText(const std::string& text) { return Adopt(cJSON_CreateRaw(text.c_str())); }

Json::Json(const Json& other) : Json(CopyOf(other.node_.get())) {}

Json::Json(float value)
    : Json(std::isfinite(value) ? FromNumberText(fmt::to_string(value)) : Json(static_cast<double>(value))) {}

Json::Json(double value)
    : Json(std::isfinite(value) ? FromNumberText(fmt::to_string(value))
                                : Json(std::isnan(value) ? "nan" : fmt::to_string(value))) {}

Json::Json(const char* text) : Json(Adopt(cJSON_CreateString(text))) {}

Json::Json(const Vector& vector) : Json(Array(std::array{vector.x, vector.y, vector.z})) {}

Json::Json(const Color& color) : Json(Array(std::array{color.Red(), color.Green(), color.Blue(), color.Alpha()})) {}

Json::Json(const Matrix3d& matrix) : Json(Array()) {
    for (const auto& row : matrix.Elements()) {
        for (const double element : row) Add(element);
    }
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Adopt(cJSON_CreateObject());
    for (const Member& member : members) object.Set(member.key, std::move(member.value));
    return object;
}

Json Json::Array() { return Adopt(cJSON_CreateArray()); }

Json& Json::Set(const char* key, Json value) {
    Require(cJSON_IsObject(node_.get()), "an object");
    if (!value.IsNull()) cJSON_AddItemToObject(node_.get(), key, value.node_.release());
    return *this;
}

Json& Json::Add(Json item) {
    Require(cJSON_IsArray(node_.get()), "an array");
    cJSON_AddItemToArray(node_.get(), item.IsNull() ? cJSON_CreateNull() : item.node_.release());
    return *this;
}

UTF8String Json::Text() const {
    if (IsNull()) return "null";
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(node_.get()), &cJSON_free);
    if (!text) throw std::bad_alloc();
    return text.get();
}

Json Json::Parse(const UTF8String& text) {
    cJSON* node = cJSON_ParseWithOpts(text.Str().c_str(), nullptr, /*require_null_terminated=*/true);
    Require(node != nullptr, "well-formed");
    Json json = Adopt(node);
    return cJSON_IsNull(node) ? Json() : std::move(json);
}

bool Json::Has(std::string_view key) const { return FindMember(node_.get(), key) != nullptr; }

Json Json::operator[](std::string_view key) const {
    const cJSON* member = FindMember(node_.get(), key);
    if (!member) throw GeneralException(fmt::format("No member \"{}\" in {}", key, Text().Str()));
    return CopyOf(member);
}

Json Json::operator[](std::size_t index) const {
    if (index >= Size()) throw GeneralException(fmt::format("No item {} in {}", index, Text().Str()));
    return CopyOf(cJSON_GetArrayItem(node_.get(), static_cast<int>(index)));
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    items.reserve(Size());
    for (const cJSON* item = node_->child; item; item = item->next) items.push_back(CopyOf(item));
    return items;
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    if (!cJSON_IsObject(node_.get())) return keys;
    for (const cJSON* member = node_->child; member; member = member->next) keys.emplace_back(member->string);
    return keys;
}

std::size_t Json::Size() const {
    Require(cJSON_IsArray(node_.get()) || cJSON_IsObject(node_.get()), "an array or an object");
    return cJSON_GetArraySize(node_.get());
}

bool Json::AsBool() const {
    Require(cJSON_IsBool(node_.get()), "a boolean");
    return cJSON_IsTrue(node_.get());
}

double Json::AsDouble() const {
    if (cJSON_IsNumber(node_.get())) return node_->valuedouble;
    Require(cJSON_IsRaw(node_.get()), "a number");
    const std::string_view text = node_->valuestring;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int64_t Json::AsInt() const { return std::llround(AsDouble()); }

std::string Json::AsString() const {
    Require(cJSON_IsString(node_.get()), "a string");
    return node_->valuestring;
}

}  // namespace KVX
