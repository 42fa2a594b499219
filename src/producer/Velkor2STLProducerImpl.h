#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/document/UCxInstanceInfo.h"
#include "kvx/api/IGeometry.h"
#include "producer/core/VelkorProducerImplBase.h"

class FWxSceneDoc;
class VelkorFile;

/// The run behind 3D-print and STL export: a root file with one child per body of the given instances, and no
/// structure in between. Everything is built as the run begins. Scaling works on copies, so the document's bodies stay
/// as they are.
///
/// Begin it only while no full run is current: styles go to the current run, and would not load from this one. It
/// refuses to begin while another run of its kind lives, since its objects reach their run as the current one.
class Velkor2STLProducerImpl final : public VelkorProducerImplBase {
public:
    Velkor2STLProducerImpl(FWxSceneDoc* document, VelkorProducerOptions* options, const UCxInstanceInfo& instance);
    Velkor2STLProducerImpl(FWxSceneDoc* document, VelkorProducerOptions* options,
                           std::vector<UCxInstanceInfo> instances);
    ~Velkor2STLProducerImpl() override;

private:
    using Body = std::unique_ptr<KVX::IGeometry>;

    void CheckMayBegin() const override;
    void Begin(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter, const KVX::EventManager* events) override;
    void ProcessInstance(const UCxInstanceInfo& instance, VelkorFile& root);

    Body ProduceBrep(const STLBodyRecord& record, const KVX::UTF8String& instanceName, std::uint32_t index);
    /// Null for a record without a body node.
    Body ProduceLOD1Mesh(const STLBodyRecord& record, const KVX::UTF8String& instanceName, std::uint32_t index);
    Body ProduceMeshFeature(const STLBodyRecord& record, const KVX::UTF8String& instanceName, std::uint32_t index);

    FWxSceneDoc* document_;
    std::vector<UCxInstanceInfo> instances_;
};
