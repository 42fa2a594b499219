#pragma once

#include <cstddef>

#include "kvx/api/EventManager.h"
#include "kvx/api/FilterOptions.h"
#include "kvx/api/IFile.h"
#include "producer/VelkorProducer.h"

namespace bench {

/// A producer that has begun on a document, with all that it borrows. Let one end before the next begins.
class Run {
public:
    explicit Run(FWxSceneDoc& document, const VelkorProducerOptions& options = {},
                 const KVX::FilterOptions& filter = {}, const KVX::IdSet& typeIds = {})
        : options_(options), filter_(filter), producer_(&document, &options_) {
        producer_.BeginProcess(typeIds, &filter_, &events_);
    }

    KVX::IProducer& Producer() { return producer_; }

    /// Throws when the id does not load as a `T`.
    template <typename T = KVX::IObject>
    T& Load(const KVX::UTF8String& id) {
        return dynamic_cast<T&>(LoadObject(id));
    }

    /// The part or assembly of the document.
    template <typename T>
    T& Root() {
        return Load<T>(Load<KVX::IFile>(producer_.RootObjectId().Id()).ChildId(0).Id());
    }

private:
    KVX::IObject& LoadObject(const KVX::UTF8String& id);

    VelkorProducerOptions options_;
    KVX::FilterOptions filter_;
    KVX::EventManager events_;
    VelkorProducer producer_;
};

/// The bytes that the process has allocated and not yet freed.
std::size_t HeapBytesInUse();

}  // namespace bench
