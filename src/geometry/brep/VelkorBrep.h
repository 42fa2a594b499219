#pragma once

#include <cstdint>
#include <utility>

#include "host/store/UTxGUID.h"
#include "kvx/brep/BRKBrep.h"
#include "kvx/pmi/ExtensionDataProvider.h"

/// One kernel body of the model. To the framework's B-rep it adds a change key and extension data: the node id, the
/// weldment identity, and the marks of the annotations that target it.
class VelkorBrep final : public KVX::BRKBrep {
public:
    /// `nodeId` is 0 for a body that has no node in the model.
    VelkorBrep(KVX::UTF8String id, KVX::UTF16String label, BODY* body, ProducerGeometryTypeEnum type,
               std::uint32_t nodeId, bool weldment);

    KVX::IsValueSpecifiedEnum ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                    KVX::ExtensionDataContent& content) override;

    /// Not specified without a body, which leaves `key` alone, and in the first snapshot version.
    KVX::IsValueSpecifiedEnum ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) override;

    /// Marks the B-rep as the target of one more annotation. The marks are answered only while PMI is enabled.
    void AddTargetedObjectExtensionData();

    /// Joins the change key, which would otherwise miss a change of shape.
    void SetExtraKeyText(KVX::UTF8String text) { extraKeyText_ = std::move(text); }

    /// Until they are set, the participant id is 0 and the GUID is one made for this B-rep.
    void SetParticipantId(std::uint32_t id) { participantId_ = id; }
    void SetParticipantGuid(const UTxGUID& guid) { participantGuid_ = guid; }

private:
    PMI3DAExtensionData::ExtensionDataProvider pmiProvider_;
    std::uint32_t nodeId_;
    bool weldment_;
    KVX::UTF8String extraKeyText_;
    std::uint32_t participantId_ = 0;
    UTxGUID participantGuid_{UTxGUID::kCreate};
};
