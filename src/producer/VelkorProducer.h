#pragma once

#include <memory>

#include "kvx/api/IProducer.h"
#include "producer/core/Export.h"
#include "producer/core/VelkorProducerOptions.h"

class FWxSceneDoc;
class VelkorProducerImplBase;

/// Presents one open document to the framework. Nothing is read before `BeginProcess`; the document and the options
/// must outlive the producer. One producer runs in a process at a time, on the host's thread.
class VELKOR_EXPORT VelkorProducer : public KVX::IProducer {
public:
    /// The whole document: a root file with its assembly or part, or with the tree of the files it refers to.
    VelkorProducer(FWxSceneDoc* doc, VelkorProducerOptions* options);
    ~VelkorProducer() override;

    KVX::RootId RootObjectId() const override;
    KVX::IObject* Load(const KVX::UTF8String& id) override;
    void Dispose(const KVX::UTF8String& id) override;

    /// Throws `KVX::GeneralException` without options, and when called a second time.
    void BeginProcess(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter,
                      const KVX::EventManager* events) override;
    void EndProcess() override;

private:
    std::unique_ptr<VelkorProducerImplBase> implementation_;
};
