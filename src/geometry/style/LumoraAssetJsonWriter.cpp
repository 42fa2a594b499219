/*
 * Turns a material asset and the assets connected to it into one JSON document, plus a list of the
 * image and data files that it names. WriteAsset numbers an asset and walks its connections with a
 * stack of visits, and each finished visit leaves its object in a map by id. WriteDocument then
 * moves those objects into the document, prints it and hands over the files, so it comes after
 * WriteAsset. The group table fixes both the layout of a material's properties and the order in
 * which connected assets are numbered.
 */
#include "geometry/style/LumoraAssetJsonWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <ranges>
#include <span>
#include <string>
#include <utility>

#include "host/assets/IAssetLibraryManager.h"
#include "producer/core/Mapping.h"

namespace assets = quenbrook::platform::assets;

namespace {

using assets::PropertyType;
using assets::Unit;
using Text = assets::UTF8String;
using Property = assets::IPropertyConstTable::IProperty;

constexpr int kDocumentVersion = 2;

struct Group {
    const char* key;
    PropertyType type;
};

// GroupedProperty::group and Visit::groups count by the index in this table. Its order also
// decides which connected asset is met first, so moving an entry can change the ids. A property
// whose type is not listed is left out of the document.
constexpr std::array kGroups{
    Group{"strings", PropertyType::kString},   Group{"uris", PropertyType::kUri},
    Group{"booleans", PropertyType::kBoolean}, Group{"integers", PropertyType::kInteger},
    Group{"scalars", PropertyType::kScalar},   Group{"colors", PropertyType::kColor},
    Group{"textures", PropertyType::kTexture}, Group{"choicelists", PropertyType::kChoiceList},
    Group{"uuids", PropertyType::kUuid},       Group{"references", PropertyType::kReference},
};

constexpr Mapping<Unit, const char*> kUnitTexts[] = {
    {Unit::kMetre, "m"}, {Unit::kKilometre, "km"}, {Unit::kCentimetre, "cm"}, {Unit::kMillimetre, "mm"},
    {Unit::kInch, "in"}, {Unit::kFoot, "ft"},      {Unit::kYard, "yard"},     {Unit::kMile, "mi"},
};

// Cuts the name at its first "Schema", so "MetalSchema" gives "Metal", and a name without it gives
// an empty text. The hemispherical schema does not follow that rule and is tested first.
Text DefinitionText(const Text& schemaName) {
    if (schemaName == "HemisphericalSchema") return "Clouds";
    const auto suffix = schemaName.find("Schema");
    return suffix != Text::npos ? schemaName.substr(0, suffix) : Text();
}

bool HasText(const Text& text) { return !text.empty(); }

bool NamesFile(const Property& property) {
    return (property.GetFlags() & (Property::kImageFile | Property::kDataFile)) != 0;
}

// A colon anywhere counts, so "C:/maps/oak.png" and a uri with a scheme are both absolute.
bool IsAbsolute(const Text& uri) {
    return uri.find(':') != Text::npos || uri.starts_with('/') || uri.starts_with('\\');
}

// Needs a library manager, which Meet has checked before any property is written. A failed lookup
// gives an empty path, and the file is still registered.
Text ResolvedPath(const Text& uri) {
    Text path;
    return assets::GetIAssetLibraryManager()->GetPathResolver().Resolve(uri, path) ? path : Text();
}

JsonNode ColorNode(const assets::Rgba& color) {
    JsonNode object = JsonNode::Object();
    object.Add("r", JsonNode::Number(color.r));
    object.Add("g", JsonNode::Number(color.g));
    object.Add("b", JsonNode::Number(color.b));
    object.Add("a", JsonNode::Number(color.a));
    return object;
}

/// Adds the values when they are of the type `Value`.
template <typename Value, typename Convert>
void WriteValuesOf(const Property& property, JsonNode& object, Convert convert) {
    if (const auto* value = property.GetValue<Value>()) object.Add("values", JsonNode::Array(value->values, convert));
}

/// For every type but the uri. Textures and references have no values.
void WriteValues(const Property& property, JsonNode& object) {
    // Empty strings are dropped, so an index in "values" need not match the index in the property.
    if (const auto* strings = property.GetValue<Property::IStringValue>()) {
        object.Add("values", JsonNode::Array(strings->values | std::views::filter(HasText), JsonNode::String));
    }
    if (const auto* scalars = property.GetValue<Property::IScalarValue>()) {
        // A unit outside the table is written as an empty text rather than left out.
        object.Add("units", JsonNode::String(Map(kUnitTexts, scalars->unit).value_or("")));
        object.Add("values", JsonNode::Array(scalars->values, JsonNode::Number));
    }
    WriteValuesOf<Property::IBooleanValue>(property, object, JsonNode::Boolean);
    WriteValuesOf<Property::IIntegerValue>(property, object, JsonNode::Number);
    WriteValuesOf<Property::IColorValue>(property, object, ColorNode);
    WriteValuesOf<Property::IChoiceListValue>(property, object, JsonNode::Number);
    WriteValuesOf<Property::IUuidValue>(property, object, JsonNode::String);
}

/// A property waiting to be written, and the index of its group.
struct GroupedProperty {
    std::size_t group;
    const Property* property;
};

// The outer loop runs over the groups, so properties come out group by group, and within a group
// in the asset's own order. Internal properties are skipped, and their connections are not
// followed either. The entries point at the asset's properties, which must stay in place until
// they are written.
std::vector<GroupedProperty> PropertiesInWritingOrder(const assets::IAssetInstance& asset) {
    std::vector<GroupedProperty> entries;
    for (std::size_t group = 0; group < kGroups.size(); ++group) {
        for (const Property& property : asset.GetProperties()) {
            if (property.GetType() != kGroups[group].type || (property.GetFlags() & Property::kInternal) != 0) continue;
            entries.push_back({group, &property});
        }
    }
    return entries;
}

// With an empty span there is no id to wait for, and AssetId writes the property at once.
std::span<const assets::IAssetInstance* const> ConnectionsOf(const Property& property) {
    if (!property.HasConnections()) return {};
    return property.GetConnectedAssets();
}

}  // namespace

// The name and the file counter are set before the walk because RegisterFile builds names from
// them. They stay those of the top-level asset while connected assets are written. Asset ids, by
// contrast, keep counting from one call to the next.
Text LumoraAssetJsonWriter::WriteAsset(const Asset& asset) {
    assetName_ = asset.GetName(assets::kEnglish);
    nextFileNumber_ = 1;
    return topLevelIds_.emplace_back(AssetId(&asset));
}

void LumoraAssetJsonWriter::WriteDocument(Text& text, std::vector<AssetFileReference>& files) {
    JsonNode materials = JsonNode::Object();
    for (auto& [id, object] : assetObjects_) materials.Add(id, std::move(object));
    assetObjects_.clear();
    assetIds_.clear();

    JsonNode document = JsonNode::Object();
    document.Add("version", JsonNode::Number(kDocumentVersion));
    document.Add("userassets", JsonNode::Array(topLevelIds_, JsonNode::String));
    document.Add("materials", std::move(materials));
    text = document.Print();

    for (const auto& [uri, file] : files_) files.push_back(file);
}

/// An asset whose properties are being written. A property is written once every asset that it connects to has been,
/// so the properties wait in writing order, and the ids of the next one's connections gather.
struct LumoraAssetJsonWriter::Visit {
    Text id;
    JsonNode object;
    std::vector<GroupedProperty> properties;
    std::vector<JsonNode> groups;
    std::size_t next = 0;
    std::vector<Text> connections;
};

Text LumoraAssetJsonWriter::AssetId(const Asset* asset) {
    // The connected assets are followed on a path of their own rather than by recursion: a document may chain
    // them deeper than a thread's stack would hold.
    std::vector<Visit> path;
    Text id = Meet(asset, path);
    // Each turn finishes the last visit, writes its next property or meets one more connected
    // asset. If asset 0 connects to 1 and 1 back to 0, the second meeting with 0 just returns its
    // id, so 1 is finished first and 0 after it.
    while (!path.empty()) {
        const std::size_t depth = path.size() - 1;
        Visit& visit = path.back();
        if (visit.next == visit.properties.size()) {
            Finish(visit);
            path.pop_back();
            continue;
        }
        const auto connected = ConnectionsOf(*visit.properties[visit.next].property);
        if (visit.connections.size() == connected.size()) {
            WriteNextProperty(visit);
            continue;
        }
        // Meeting a new asset adds its visit to the path, which leaves `visit` dangling.
        Text connectedId = Meet(connected[visit.connections.size()], path);
        // The empty id of a null or unwritable asset is stored as well. The number of ids is the
        // index of the next connection, so leaving one out would meet the same asset again without
        // end.
        path[depth].connections.push_back(std::move(connectedId));
    }
    return id;
}

Text LumoraAssetJsonWriter::Meet(const Asset* asset, std::vector<Visit>& path) {
    if (asset == nullptr) return {};
    if (const auto known = assetIds_.find(asset); known != assetIds_.end()) return known->second;

    // An asset that cannot be written still uses up its number.
    Text id = NextAssetId();
    const assets::IAssetDefinition* definition = asset->GetDefinition();
    // Nothing is recorded for such an asset, so meeting it again takes another number.
    if (definition == nullptr || assets::GetIAssetLibraryManager() == nullptr) return {};

    JsonNode object = JsonNode::Object();
    object.Add("tag", JsonNode::String(definition->name));
    object.Add("definition", JsonNode::String(DefinitionText(definition->schemaName)));
    object.Add("keywords", JsonNode::Array(definition->keywords, JsonNode::String));
    object.Add("categories", JsonNode::Array(definition->categories, JsonNode::String));
    std::vector<JsonNode> groups;
    groups.reserve(kGroups.size());
    // One object per group keeps the indexes in step with kGroups. A group without properties is
    // still written, as an empty object.
    for (std::size_t group = 0; group < kGroups.size(); ++group) groups.push_back(JsonNode::Object());

    // Known before its properties are written, so that a connection that leads back to it ends there.
    assetIds_.emplace(asset, id);
    path.push_back({.id = id,
                    .object = std::move(object),
                    .properties = PropertiesInWritingOrder(*asset),
                    .groups = std::move(groups)});
    return id;
}

void LumoraAssetJsonWriter::WriteNextProperty(Visit& visit) {
    const auto& [group, property] = visit.properties[visit.next++];
    visit.groups[group].Add(property->GetName(), WriteProperty(*property, visit.connections));
    // The next property counts its connections from zero again.
    visit.connections.clear();
}

void LumoraAssetJsonWriter::Finish(Visit& visit) {
    JsonNode properties = JsonNode::Object();
    for (std::size_t group = 0; group < kGroups.size(); ++group) {
        properties.Add(kGroups[group].key, std::move(visit.groups[group]));
    }
    visit.object.Add("properties", std::move(properties));
    assetObjects_.emplace(visit.id, std::move(visit.object));
}

JsonNode LumoraAssetJsonWriter::WriteProperty(const Property& property, const std::vector<Text>& connections) {
    JsonNode object = JsonNode::Object();
    if (property.HasConnections()) object.Add("connections", JsonNode::Array(connections, JsonNode::String));
    if (const auto* uris = property.GetValue<Property::IUriValue>()) {
        WriteUri(*uris, NamesFile(property), object);
    } else {
        WriteValues(property, object);
    }
    return object;
}

void LumoraAssetJsonWriter::WriteUri(const Property::IUriValue& value, bool namesFile, JsonNode& object) {
    std::vector<Text> written;
    // Only the first uri with text is written. When there is none, "values" is an empty array.
    if (const auto first = std::ranges::find_if(value.values, HasText); first != value.values.end()) {
        // This is a reference into `written`, so a new name given by RegisterFile is the one that
        // reaches the document.
        Text& uri = written.emplace_back(*first);
        if (namesFile) RegisterFile(uri);
    }
    object.Add("values", JsonNode::Array(written, JsonNode::String));
}

// For an asset named Oak, a first file "C:/maps/oak.png" becomes "Oak\1/oak.png", while its path,
// copied before the change, keeps the full uri. The number keeps files of one name from different
// folders apart.
void LumoraAssetJsonWriter::RegisterFile(Text& uri) {
    if (files_.contains(uri)) return;
    const bool absolute = IsAbsolute(uri);
    Text path = absolute ? uri : ResolvedPath(uri);
    if (absolute) {
        const auto slash = uri.rfind('/');
        const auto separator = slash != Text::npos ? slash : uri.rfind('\\');
        // The tail starts at the separator and so keeps it. A uri with a colon but no slash or
        // backslash stays as it is and uses up no number.
        if (separator != Text::npos) uri = assetName_ + '\\' + NextFileNumber() + uri.substr(separator);
    }
    files_.insert_or_assign(uri, AssetFileReference(uri, std::move(path), absolute));
}

Text LumoraAssetJsonWriter::NextAssetId() { return std::to_string(nextAssetId_++); }

Text LumoraAssetJsonWriter::NextFileNumber() { return std::to_string(nextFileNumber_++); }
