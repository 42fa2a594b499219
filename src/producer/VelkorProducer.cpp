#include "producer/VelkorProducer.h"

#include "producer/Velkor2STLProducerImpl.h"
#include "producer/VelkorProducerImpl.h"

VelkorProducer::VelkorProducer(FWxSceneDoc* doc, VelkorProducerOptions* options)
    : implementation_(std::make_unique<VelkorProducerImpl>(doc, options)) {}

VelkorProducer::VelkorProducer(FWxSceneDoc* doc, VelkorProducerOptions* options, const UCxInstanceInfo& instance)
    : implementation_(std::make_unique<Velkor2STLProducerImpl>(doc, options, instance)) {}

VelkorProducer::VelkorProducer(FWxSceneDoc* doc, VelkorProducerOptions* options,
                               const std::vector<UCxInstanceInfo>& instances)
    : implementation_(std::make_unique<Velkor2STLProducerImpl>(doc, options, instances)) {}

VelkorProducer::~VelkorProducer() = default;

KVX::RootId VelkorProducer::RootObjectId() const { return implementation_->RootObjectId(); }

KVX::IObject* VelkorProducer::Load(const KVX::UTF8String& id) { return implementation_->Load(id); }

void VelkorProducer::Dispose(const KVX::UTF8String& id) { implementation_->Dispose(id); }

void VelkorProducer::BeginProcess(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter,
                                  const KVX::EventManager* events) {
    implementation_->BeginProcess(typeIds, filter, events);
}

void VelkorProducer::EndProcess() { implementation_->EndProcess(); }
