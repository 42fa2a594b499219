#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "kvx/api/IObject.h"
#include "kvx/api/IndexedMap.h"
#include "kvx/api/UTF8String.h"

namespace KVX {

/// Owns the objects of a run and finds them by id. An object's destructor may call the collector that is freeing it,
/// and then finds neither itself nor what was freed before it.
class ObjectCollector {
public:
    ObjectCollector() = default;
    ObjectCollector(const ObjectCollector&) = delete;
    ObjectCollector& operator=(const ObjectCollector&) = delete;
    /// Frees the objects in reverse order of registration.
    ~ObjectCollector();

    /// Registers `object` under its `Id()`. An object that was registered under that id before is no longer found, but
    /// stays valid until the id is disposed.
    void AddObject(std::unique_ptr<IObject> object);

    bool HasObject(const UTF8String& id) const { return QueryObject(id) != nullptr; }
    /// Null for an id that is not registered.
    IObject* QueryObject(const UTF8String& id) const;

    /// Frees what is registered under `id`; false when nothing is.
    bool Dispose(const UTF8String& id);

private:
    static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

    struct Slot {
        /// Null once freed.
        std::unique_ptr<IObject> object;
        /// The slot of the object that held the same id before.
        std::size_t shadowed = kNoSlot;
    };

    void Free(std::size_t slot);

    /// In the order of registration.
    std::vector<Slot> slots_;
    /// `kNoSlot` for an id that has been disposed.
    IndexedMap<UTF8String, std::size_t> slotById_;
};

}  // namespace KVX
