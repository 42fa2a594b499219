/*
 * Answers the framework's questions about one body: extension data by type id, and a change key.
 * The node id and weldment records are built afresh for each query, so a participant id or GUID
 * set in between shows in the next answer. Annotation marks are stored in a provider, which is
 * asked last.
 */
#include "geometry/brep/VelkorBrep.h"

#include "kvx/extension_data/NUVXNodeIdExtensionData.h"
#include "kvx/extension_data/WeldmentIdentityExtensionData2.h"
#include "kvx/pmi/TargetedObjectExtensionData.h"
#include "producer/core/ChangeKeyUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/Units.h"

VelkorBrep::VelkorBrep(KVX::UTF8String id, KVX::UTF16String label, BODY* body, ProducerGeometryTypeEnum type,
                       std::uint32_t nodeId, bool weldment)
    : BRKBrep(std::move(id), std::move(label), body, type), nodeId_(nodeId), weldment_(weldment) {}

KVX::IsValueSpecifiedEnum VelkorBrep::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                            KVX::ExtensionDataContent& content) {
    if (typeId == kNUVXNodeIdExtensionDataTypeId) {
        const NuvexaExtensionData::NUVXNodeIdExtensionData record(nodeId_, participantId_, participantGuid_);
        return KVX::Specify(content, record.AsExtensionDataContent());
    }
    // A body that is no weldment does not answer false here; the query goes on to the PMI provider
    // like any other type id.
    if (typeId == kWeldmentIdentityExtensionData2TypeId && weldment_) {
        const WeldmentExtensionData::WeldmentIdentityExtensionData2 record(/*isWeldment=*/true);
        return KVX::Specify(content, record.AsExtensionDataContent());
    }
    return CurrentRun().IsPMIEnabled() ? pmiProvider_.ExtensionDataByTypeId(typeId, content) : KVX::kNotSpecified;
}

KVX::IsValueSpecifiedEnum VelkorBrep::ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) {
    if (Body() == nullptr) return KVX::kNotSpecified;

    // The first version still gets a key written and sealed, but the answer is "not specified",
    // and the geometry type and extra text are left out of it.
    const bool specified = version != KVX::SnapshotVersionEnum::kVersion1;
    ChangeKeyUtil::AppendGeometryKey(this, key, version);
    ChangeKeyUtil::AppendSubEntityStylesKey(this, key, version);
    if (specified) {
        ChangeKeyUtil::AppendInt(key, static_cast<int>(SrcGeomType()));
        ChangeKeyUtil::AppendText(key, extraKeyText_);
    }
    // Sealing comes last, after the parts that the version calls for have been appended.
    ChangeKeyUtil::Seal(this, key, version);
    return KVX::SpecifiedIf(specified);
}

void VelkorBrep::AddTargetedObjectExtensionData() {
    const PMI3DAExtensionData::TargetedObjectExtensionData record;
    pmiProvider_.AddExtensionData(record.AsExtensionDataContent(kModelLengthUnit));
}
