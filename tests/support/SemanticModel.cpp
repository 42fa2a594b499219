/*
 * Merges the JSON records of callouts into one list of objects with an index by id. Reading a
 * record only collects its references; they are resolved when Problems is called, so every callout
 * has to be added before that.
 */
#include "support/SemanticModel.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "host/store/UTxGUID.h"
#include "kvx/pmi/SemanticExtensionData.h"

namespace {

using KVX::Json;

std::vector<Json> ItemsOf(const Json& aspect) {
    return aspect.Has("items") ? aspect["items"].Items() : std::vector<Json>();
}

// Judged by form alone: as long as a generated GUID name, with nothing but letters and digits.
bool IsMadeUpName(const std::string& id) {
    return id.size() == UTxGUID().GetName().size() &&
           std::ranges::all_of(id, [](unsigned char character) { return std::isalnum(character) != 0; });
}

/// A number that is not finite is written as a text.
bool IsNumber(const Json& value) { return !value.Text().Str().starts_with('"'); }

}  // namespace

void SemanticModel::Add(KVX::IObject& callout) {
    KVX::ExtensionDataContent content;
    const KVX::UTF8String typeId = PMI3DAExtensionData::SemanticExtensionData::kExtensionDataTypeId;
    if (!IsSpecified(callout.ExtensionDataByTypeId(typeId, content))) return;

    const Json record = Json::Parse(content.Data());
    Inspect(record);
    for (const Json& object : record["objects"].Items()) {
        const std::string id = object["id"].AsString();
        // The position is taken before the object is appended. For a duplicate id the first
        // position stays, so Follow returns the first object, while OfType still finds both.
        if (!positions_.emplace(id, objects_.size()).second) {
            problems_.push_back(fmt::format("\"{}\" is the id of two semantic objects", id));
        }
        objects_.push_back(object);
    }
}

// Descends through the whole record and recognises references by their key alone. The match is
// case-sensitive, so an object's own "id" is not taken for a reference.
void SemanticModel::Inspect(const Json& value) {
    for (const std::string& key : value.Keys()) {
        const Json member = value[key];
        const bool isList = member.Text().Str().starts_with('[');
        // A single value is treated as a list of one, so "Id" and "Ids" members share the same
        // loop.
        for (const Json& item : isList ? member.Items() : std::vector<Json>{member}) {
            if (key.ends_with("Id") || key.ends_with("Ids")) references_.push_back(item.AsString());
            if ((key == "value" || key == "orientation") && !IsNumber(item)) {
                problems_.push_back(fmt::format("a semantic {} is not finite", key));
            }
            Inspect(item);
        }
    }
}

std::vector<Json> SemanticModel::OfType(const std::string& type) const {
    std::vector<Json> found;
    std::ranges::copy_if(objects_, std::back_inserter(found),
                         [&](const Json& object) { return object["type"].AsString() == type; });
    return found;
}

Json SemanticModel::Only(const std::string& type) const {
    const std::vector<Json> found = OfType(type);
    if (found.size() != 1) throw std::runtime_error(fmt::format("{} objects of type {}", found.size(), type));
    return found.front();
}

// An unknown id throws from at(). The result refers into objects_, so a later Add may invalidate
// it.
const Json& SemanticModel::Follow(const Json& reference) const { return objects_[positions_.at(reference.AsString())]; }

std::vector<std::string> SemanticModel::EntitiesOf(const Json& reference) const {
    std::vector<std::string> names;
    for (const Json& item : ItemsOf(Follow(reference))) names.push_back(item["entity"].AsString());
    return names;
}

// Several aspects may lie on the same object, hence the uniqueness check. Every step of a path
// counts, not just its last.
KVX::IdSet SemanticModel::TargetedObjectIds() const {
    KVX::IdSet ids;
    for (const Json& object : objects_) {
        for (const Json& item : ItemsOf(object)) {
            for (const Json& step : item["path"].Items()) {
                if (!IsMadeUpName(step.AsString())) ids.AddWithUniquenessCheck(step.AsString());
            }
        }
    }
    return ids;
}

std::vector<std::string> SemanticModel::Problems() const {
    // Works on a copy, so that repeated calls do not pile up the missing references.
    std::vector<std::string> problems = problems_;
    for (const std::string& id : references_) {
        if (!positions_.contains(id)) problems.push_back(fmt::format("semantic reference \"{}\" names no object", id));
    }
    return problems;
}
