#pragma once

#include <utility>
#include <vector>

#include "kvx/api/SubEntityMap.h"

namespace KVX {

template <typename T>
class PersistentIdList {
public:
    void Add(T item) { items_.push_back(std::move(item)); }
    const std::vector<T>& Items() const { return items_; }

private:
    std::vector<T> items_;
};

/// One name of a face or edge that survives edits of its model.
using PersistentIdSet = PersistentIdList<int>;
/// All the names of one face or edge.
using PersistentIdSetSet = PersistentIdList<PersistentIdSet>;
using EditableDataIdToPersistentIdMap = SubEntityMap<PersistentIdSetSet>;

/// Offered by geometry whose faces and edges can be recognised in a later version.
class ISubObjectPersistentIds {
public:
    virtual ~ISubObjectPersistentIds() = default;

    /// Null when none can. The object owns it.
    virtual const EditableDataIdToPersistentIdMap* PersistentIDsMap() const = 0;
};

}  // namespace KVX
