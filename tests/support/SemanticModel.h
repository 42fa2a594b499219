#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "kvx/api/IObject.h"
#include "kvx/api/IdSet.h"
#include "kvx/extension_data/Json.h"

/// The semantic PMI of one part as a consumer rebuilds it: from the extension data of its callouts alone.
class SemanticModel {
public:
    /// Reads the callout's record, if it has one.
    void Add(KVX::IObject& callout);

    /// The objects of one type, in the order of the callouts and of their records.
    std::vector<KVX::Json> OfType(const std::string& type) const;

    /// The one object of that type; throws when there are more or none.
    KVX::Json Only(const std::string& type) const;

    /// The object that a reference names; throws when there is none.
    const KVX::Json& Follow(const KVX::Json& reference) const;

    /// The names of the faces, edges and vertices of the shape aspect that a reference names.
    std::vector<std::string> EntitiesOf(const KVX::Json& reference) const;

    /// The delivered objects that the shape aspects lie on. A body that had no B-rep when the annotations were built
    /// goes by a made-up name, and is not among them.
    KVX::IdSet TargetedObjectIds() const;

    /// One line for each id of two objects, reference to no object, and number that is not finite.
    std::vector<std::string> Problems() const;

private:
    void Inspect(const KVX::Json& value);

    std::vector<KVX::Json> objects_;
    std::map<std::string, std::size_t> positions_;
    std::vector<std::string> references_;
    std::vector<std::string> problems_;
};
