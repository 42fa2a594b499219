#pragma once

#include <memory>
#include <vector>

#include "kvx/api/IProducer.h"
#include "producer/core/Export.h"
#include "producer/core/VelkorProducerOptions.h"

class FWxSceneDoc;
class VelkorProducerImplBase;
struct UCxInstanceInfo;

/// Presents one open document to the framework. Nothing is read before `BeginProcess`; the document and the options
/// must outlive the producer. One producer runs in a process at a time, on the host's thread.
class VELKOR_EXPORT VelkorProducer : public KVX::IProducer {
public:
    /// The whole document: a root file with its assembly or part, or with the tree of the files it refers to.
    VelkorProducer(FWxSceneDoc* doc, VelkorProducerOptions* options);

    /// For 3D-print and STL export: a root file with one child per body of the instances. The records are copied; the
    /// bodies that they name must outlive the producer.
    VelkorProducer(FWxSceneDoc* doc, VelkorProducerOptions* options, const UCxInstanceInfo& instance);
    VelkorProducer(FWxSceneDoc* doc, VelkorProducerOptions* options, const std::vector<UCxInstanceInfo>& instances);

    ~VelkorProducer() override;

    KVX::RootId RootObjectId() const override;
    KVX::IObject* Load(const KVX::UTF8String& id) override;
    void Dispose(const KVX::UTF8String& id) override;

    /// Throws `KVX::GeneralException`, and changes nothing, without options, when called a second time, and while
    /// another producer of the same kind lives: a producer of a whole document beside another, or of bodies beside
    /// another of bodies.
    void BeginProcess(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter,
                      const KVX::EventManager* events) override;
    void EndProcess() override;

private:
    std::unique_ptr<VelkorProducerImplBase> implementation_;
};
