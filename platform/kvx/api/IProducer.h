#pragma once

#include "kvx/api/ChildId.h"
#include "kvx/api/EventManager.h"
#include "kvx/api/FilterOptions.h"
#include "kvx/api/IObject.h"
#include "kvx/api/IdSet.h"

namespace KVX {

/// Presents one document as a graph of objects, which a consumer pulls by id in any order.
class IProducer {
public:
    IProducer() = default;
    IProducer(const IProducer&) = delete;
    IProducer& operator=(const IProducer&) = delete;
    virtual ~IProducer() = default;

    /// Throws `GeneralException` before `BeginProcess`.
    virtual RootId RootObjectId() const = 0;

    /// Null when the id names nothing, or has been disposed. The producer keeps the object.
    virtual IObject* Load(const UTF8String& id) = 0;

    /// Frees the object. Its children stay.
    virtual void Dispose(const UTF8String& id) = 0;

    /// Starts the run. `typeIds` are the extension-data types that the consumer cares about. `filter` and `events` may
    /// be null, and must otherwise outlive the producer.
    virtual void BeginProcess(const IdSet& typeIds, const FilterOptions* filter, const EventManager* events) = 0;
    virtual void EndProcess() = 0;
};

}  // namespace KVX
