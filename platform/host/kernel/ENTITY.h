#pragma once

#include <string>
#include <utility>
#include <vector>

/// The names by which the host finds an entity again after the model is recomputed. Each is a list of numbers.
using NMxPersistentIds = std::vector<std::vector<int>>;

/// Base of the solid kernel's topological objects.
class ENTITY {
public:
    virtual ~ENTITY() = default;

    const NMxPersistentIds& PersistentNames() const { return persistentNames_; }

    /// The id that a translator attached; empty while none has.
    const std::string& AttachedId() const { return attachedId_; }
    void AttachId(std::string id) { attachedId_ = std::move(id); }

    // Authoring.
    void SetPersistentNames(NMxPersistentIds names) { persistentNames_ = std::move(names); }

protected:
    ENTITY() = default;
    ENTITY(const ENTITY&) = default;
    ENTITY& operator=(const ENTITY&) = default;

private:
    NMxPersistentIds persistentNames_;
    std::string attachedId_;
};
