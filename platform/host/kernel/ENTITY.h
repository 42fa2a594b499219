#pragma once

#include <string>
#include <utility>
#include <vector>

/// The names by which the host finds an entity again after the model is recomputed. Each is a list of numbers.
using NMxPersistentIds = std::vector<std::vector<int>>;

/// Base of the solid kernel's topological objects.
class ENTITY {
public:
    /// The id by which a translator knows the entity, and the scope within which that id holds.
    struct Attachment {
        std::string id;
        std::string scope;
    };

    virtual ~ENTITY() = default;

    const NMxPersistentIds& PersistentNames() const { return persistentNames_; }

    /// Empty while no translator has attached an id.
    const Attachment& AttachedId() const { return attachedId_; }
    void AttachId(Attachment id) { attachedId_ = std::move(id); }

    // Authoring.
    void SetPersistentNames(NMxPersistentIds names) { persistentNames_ = std::move(names); }

protected:
    ENTITY() = default;
    ENTITY(const ENTITY&) = default;
    ENTITY& operator=(const ENTITY&) = default;

private:
    NMxPersistentIds persistentNames_;
    Attachment attachedId_;
};
