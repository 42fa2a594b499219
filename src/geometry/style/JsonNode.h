#pragma once

#include <memory>
#include <string>

struct cJSON;

/// One value of a material document, with everything below it. Running out of memory throws `std::bad_alloc`.
class JsonNode {
public:
    static JsonNode Object();
    static JsonNode Array();
    static JsonNode String(const std::string& text);
    static JsonNode Boolean(bool value);

    /// Prints without decimals when whole, with an exponent when tiny or huge, else with six decimals, whatever the
    /// locale. A number that is not finite prints as null.
    static JsonNode Number(double value);

    /// The array of what `convert` makes of each item.
    template <typename Range, typename Convert>
    static JsonNode Array(Range&& items, Convert convert) {
        JsonNode array = Array();
        for (const auto& item : items) array.Append(convert(item));
        return array;
    }

    /// Adds a member to this object, after those it has; equal keys are not merged.
    void Add(const std::string& key, JsonNode value);

    /// Over several lines, indented with tabs.
    std::string Print() const;

private:
    struct Deleter {
        void operator()(cJSON* node) const;
    };

    explicit JsonNode(cJSON* node);
    void Append(JsonNode item);

    std::unique_ptr<cJSON, Deleter> node_;
};
