/*
 * Writes the longer details of an object as lines of text: the overrides of an assembly, and the
 * properties, extension data and change key of an object. The queries fill a variable and tell by
 * their result whether the value is specified; what is not specified gives no line, so a list may
 * be empty. Small lambdas give the lines of one kind the same form.
 */
#include "dump/Details.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "dump/Vocabulary.h"
#include "kvx/api/IOverridingTransformation.h"

namespace {

using KVX::FileProperties;

struct TextProperty {
    std::string_view name;
    // A member function that writes the text into its argument and answers whether there is one.
    KVX::IsValueSpecifiedEnum (FileProperties::*query)(KVX::UTF16String&) const;
};

// The order of the rows is the order of the lines.
constexpr auto kTextProperties = std::to_array<TextProperty>({
    {"Title", &FileProperties::Title},
    {"Author", &FileProperties::Author},
    {"Company", &FileProperties::Company},
    {"DesignTrackingText29", &FileProperties::DesignTrackingText29},
    {"AuthoringApplication", &FileProperties::AuthoringApplication},
    {"DesignTrackingText5", &FileProperties::DesignTrackingText5},
    {"RevisionNumber", &FileProperties::RevisionNumber},
    {"DesignTrackingText43", &FileProperties::DesignTrackingText43},
});

// Visits the value of a property. Text and dates match their own overloads exactly; the last
// overload takes each other alternative, which fmt must be able to format or the code does not
// compile.
struct ValueText {
    std::string operator()(const KVX::UTF16String& text) const { return Text(text); }
    std::string operator()(const std::tm& date) const { return KVX::Time(date).ToString().Str(); }
    std::string operator()(auto number) const { return fmt::to_string(number); }
};

void AddProperties(Phrases& lines, const FileProperties& properties) {
    const auto add = [&](std::string_view name, const KVX::CustomProperty::Variant& value) {
        lines.push_back(fmt::format("property {}: {}", name, std::visit(ValueText(), value)));
    };
    for (const auto& [name, query] : kTextProperties) {
        // The text is new for each query, so nothing carries over from the row before. A text that
        // is specified but empty gives no line.
        if (KVX::UTF16String text; IsSpecified((properties.*query)(text)) && !text.IsEmpty()) add(name, text);
    }
    // Passed on as a `std::tm`, the form in which `ValueText` takes dates.
    if (KVX::Time time; IsSpecified(properties.CreationTime(time))) add("CreationTime", time.AsTm());
    for (std::size_t i = 0; i < properties.CustomPropertyCount(); ++i) {
        KVX::CustomProperty property;
        // Unlike the texts above, a custom property is written even when its value is empty.
        if (IsSpecified(properties.CustomPropertyAt(i, property))) add(Text(property.Name()), property.Value());
    }
}

}  // namespace

Phrases OverridesOf(const KVX::IAssembly& assembly, KVX::IProducer& producer) {
    Phrases lines;
    KVX::IdSet path;
    // Reads `path` by reference at the time of the call. Each loop must therefore run its query,
    // which fills the path, before it adds the line.
    const auto add = [&](std::string_view value) {
        lines.push_back(fmt::format("override {}: {}", PathLabels(path, producer), value));
    };
    for (std::size_t i = 0; i < assembly.VisibilityOverrideCount(); ++i) {
        bool visible = false;
        assembly.VisibilityOverride(i, path, visible);
        add(visible ? "visible" : "hidden");
    }
    for (std::size_t i = 0; i < assembly.StyleOverrideCount(); ++i) {
        KVX::IdSet styles;
        assembly.StyleOverride(i, path, styles);
        add(Colors(styles, producer));
    }
    // Transform overrides belong to an interface that an assembly may lack. The cast then gives
    // null, and the loop condition tests that before it asks for the count.
    const auto* moving = dynamic_cast<const KVX::IOverridingTransformation*>(&assembly);
    for (std::size_t i = 0; moving && i < moving->TransformOverrideCount(); ++i) {
        KVX::Matrix3d transform;
        moving->TransformOverride(i, path, transform);
        add(Placement(transform));
    }
    return lines;
}

Phrases DataOf(KVX::IObject& object) {
    Phrases lines;
    if (auto* component = dynamic_cast<KVX::IComponent*>(&object)) {
        // An object that is no component, or a component without properties, simply adds no such
        // lines.
        if (const FileProperties* properties = component->FileProperties()) AddProperties(lines, *properties);
    }
    // Asks for each type that the table knows, and labels the line with its name there instead of
    // the id. Data of other types does not appear.
    for (const auto& [name, id] : kExtensionTypes) {
        if (KVX::ExtensionDataContent content; IsSpecified(object.ExtensionDataByTypeId(id, content))) {
            lines.push_back(fmt::format("data {}: {}", name, content.Data().Str()));
        }
    }
    if (KVX::UTF8String key; IsSpecified(object.ChangeKey(KVX::SnapshotVersionEnum::kVersion2, key))) {
        lines.push_back("change key: " + key.Str());
    }
    return lines;
}
