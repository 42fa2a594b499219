#pragma once

#include <compare>
#include <utility>

#include "kvx/api/IdSet.h"
#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/Json.h"

namespace PMI3DAExtensionData {

/// One entity of the model: the path of object ids that leads to a B-rep or a curve, and what the entity is
/// called there. An empty name is the object itself; an empty path is the part as a whole.
class PathWithSubEntId {
public:
    PathWithSubEntId() = default;
    PathWithSubEntId(KVX::IdSet path, KVX::UTF8String entityName)
        : path_(std::move(path)), entityName_(std::move(entityName)) {}

    KVX::Json ToJson() const { return KVX::Json::Object({{"path", path_}, {"entity", entityName_}}); }

    friend bool operator==(const PathWithSubEntId&, const PathWithSubEntId&) = default;
    friend std::strong_ordering operator<=>(const PathWithSubEntId&, const PathWithSubEntId&) = default;

private:
    KVX::IdSet path_;
    KVX::UTF8String entityName_;
};

}  // namespace PMI3DAExtensionData
