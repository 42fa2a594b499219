#include "geometry/style/JsonNode.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <tuple>

#include <cJSON.h>
#include <fmt/format.h>

namespace {

// Consumers compare these documents as text, and cJSON's own number format has changed between its versions.
std::string NumberText(double value) {
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    constexpr double kSmallestFixed = 1e-6;
    constexpr double kLargestFixed = 1e9;
    using Int32 = std::numeric_limits<std::int32_t>;

    if (!std::isfinite(value)) return "null";
    if (value >= Int32::min() && value <= Int32::max() && std::abs(std::trunc(value) - value) <= kEpsilon) {
        return std::to_string(static_cast<std::int32_t>(value));
    }
    if (std::abs(std::floor(value) - value) <= kEpsilon) return fmt::format("{:.0f}", value);
    if (std::abs(value) < kSmallestFixed || std::abs(value) > kLargestFixed) return fmt::format("{:e}", value);
    return fmt::format("{:f}", value);
}

}  // namespace

void JsonNode::Deleter::operator()(cJSON* node) const { cJSON_Delete(node); }

JsonNode::JsonNode(cJSON* node) : node_(node) {
    if (!node_) throw std::bad_alloc();
}

JsonNode JsonNode::Object() { return JsonNode(cJSON_CreateObject()); }

JsonNode JsonNode::Array() { return JsonNode(cJSON_CreateArray()); }

JsonNode JsonNode::String(const std::string& text) { return JsonNode(cJSON_CreateString(text.c_str())); }

JsonNode JsonNode::Boolean(bool value) { return JsonNode(value ? cJSON_CreateTrue() : cJSON_CreateFalse()); }

JsonNode JsonNode::Number(double value) { return JsonNode(cJSON_CreateRaw(NumberText(value).c_str())); }

void JsonNode::Add(const std::string& key, JsonNode value) {
    // cJSON takes the value over only when it could copy the key.
    if (cJSON_AddItemToObject(node_.get(), key.c_str(), value.node_.get()) == 0) throw std::bad_alloc();
    std::ignore = value.node_.release();
}

void JsonNode::Append(JsonNode item) { cJSON_AddItemToArray(node_.get(), item.node_.release()); }

std::string JsonNode::Print() const {
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(node_.get()), &cJSON_free);
    if (!text) throw std::bad_alloc();
    return text.get();
}
