#include "host/document/IFxPartDocUtil.h"
#include "kvx/extension_data/NUVXSheetMetalExtensionData.h"
#include "kvx/extension_data/WeldmentIdentityExtensionData2.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "structure/part/VelkorPart.h"

namespace {

/// Null when the host has not loaded the service.
const IFxPartDocUtil* GetPartDocUtilInterface() {
    return RSe::StaticInterfaceSet().Find<IFxPartDocUtil>(UTxGuidForIFxPartDocUtil());
}

bool IsSheetMetal(const FWxSceneDoc* document) {
    const IFxPartDocUtil* parts = GetPartDocUtilInterface();
    return parts != nullptr && parts->IsSheetMetal(document);
}

}  // namespace

KVX::IsValueSpecifiedEnum VelkorPart::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                            KVX::ExtensionDataContent& content) {
    if (typeId == kPhysicalMaterialExtensionDataTypeId) return physicalMaterial_.Record(content);
    if (typeId == kLumoraPhysicalMaterial2JSONExtensionDataTypeId) return physicalMaterial_.AssetJson(content);
    if (typeId == kWeldmentIdentityExtensionData2TypeId && weldment_) {
        const WeldmentExtensionData::WeldmentIdentityExtensionData2 identity(/*isWeldment=*/true);
        return KVX::Specify(content, identity.AsExtensionDataContent());
    }
    if (typeId == kNUVXSheetMetalExtensionDataTypeId && IsSheetMetal(document_)) {
        const NuvexaExtensionData::NUVXSheetMetalExtensionData marker(/*isSheetMetal=*/true);
        return KVX::Specify(content, marker.AsExtensionDataContent());
    }
    // The document of a weldment part is the assembly, whose attributes are not those of its weld beads.
    if (typeId == kAttributeValueExtensionDataTypeId && weldment_) return KVX::kNotSpecified;
    return VelkorComponent::ExtensionDataByTypeId(typeId, content);
}

KVX::IsValueSpecifiedEnum VelkorPart::ExtensionDataChangeKeyByTypeId(const KVX::UTF8String& typeId,
                                                                     KVX::SnapshotVersionEnum version,
                                                                     KVX::UTF8String& key) {
    if (typeId != kPhysicalMaterialExtensionDataTypeId) return KVX::kNotSpecified;
    return physicalMaterial_.RecordChangeKey(version, key);
}
