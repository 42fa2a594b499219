/*
 * Gathers the callouts of a produced graph into one model, with their labels beside it, and
 * shortens JSON values to text that tests can compare.
 */
#include "pmi/semantic/SemanticFixture.h"

#include <cmath>

#include <fmt/format.h>

Semantics::Semantics(const Graph& graph) : labels(graph.Labels<KVX::IAnnotationCallout>()) {
    for (KVX::IAnnotationCallout* callout : graph.All<KVX::IAnnotationCallout>()) Add(*callout);
}

std::string Brief(const KVX::Json& value) {
    std::vector<std::string> pieces;
    // The first character of the serialised value tells its kind, and lists and objects recurse
    // into their members.
    switch (value.Text().Str().front()) {
        case '"': return value.AsString();
        case '[':
            for (const KVX::Json& item : value.Items()) pieces.push_back(Brief(item));
            return fmt::format("[{}]", fmt::join(pieces, ", "));
        case '{':
            if (value.Has("unit")) {
                return fmt::format("{} {} {}", Brief(value, "value"), Brief(value, "unit"), Brief(value, "format"));
            }
            for (const std::string& key : value.Keys()) pieces.push_back(key + ": " + Brief(value, key));
            return fmt::format("{{{}}}", fmt::join(pieces, ", "));
        // Rounding noise such as -3e-17 is printed as 0, so it can neither show its digits nor a
        // minus sign.
        default: return fmt::format("{:.9g}", std::abs(value.AsDouble()) < 1e-12 ? 0.0 : value.AsDouble());
    }
}

std::string Brief(const KVX::Json& object, const std::string& member) {
    return object.Has(member) ? Brief(object[member]) : std::string();
}
