#include "host/document/IFxPartDocUtil.h"
#include "kvx/extension_data/NUVXSheetMetalExtensionData.h"
#include "kvx/extension_data/WeldmentIdentityExtensionData2.h"
#include "pmi/context/VelkorPMIContext.h"
#include "pmi/markup/AnnotationMarkups.h"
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

KVX::IsValueSpecifiedEnum MarkupData(FWxSceneDoc* document, KVX::ExtensionDataContent& content) {
    PMIExtensionData::PMIMarkupExtensionDataContainer container;
    if (!ExportAnnotationMarkups(document, container)) return KVX::kNotSpecified;
    return KVX::Specify(content, container.AsExtensionDataContent());
}

KVX::IsValueSpecifiedEnum DimensioningStandardData(const VelkorPMIContext* pmi, KVX::ExtensionDataContent& content) {
    if (pmi == nullptr || pmi->DimensioningStandard() == nullptr) return KVX::kNotSpecified;
    return KVX::Specify(content, pmi->DimensioningStandard()->AsExtensionDataContent(KVX::UnitTypeEnum::kNone));
}

}  // namespace

KVX::IsValueSpecifiedEnum VelkorPart::ExtensionDataByTypeId(const KVX::UTF8String& typeId,
                                                            KVX::ExtensionDataContent& content) {
    if (typeId == kPhysicalMaterialExtensionDataTypeId && physicalMaterial_) {
        return KVX::Specify(content, physicalMaterial_->AsExtensionDataContent());
    }
    if (typeId == kLumoraPhysicalMaterial2JSONExtensionDataTypeId) return PhysicalMaterialJson(content);
    if (typeId == kPMIMarkupExtensionDataTypeId) return MarkupData(document_, content);
    if (typeId == PMI3DAExtensionData::DimensioningStandardExtensionData::kExtensionDataTypeId) {
        return DimensioningStandardData(pmi_.get(), content);
    }
    if (typeId == kWeldmentIdentityExtensionData2TypeId && weldment_) {
        const WeldmentExtensionData::WeldmentIdentityExtensionData2 identity(/*isWeldment=*/true);
        return KVX::Specify(content, identity.AsExtensionDataContent());
    }
    if (typeId == kNUVXSheetMetalExtensionDataTypeId && IsSheetMetal(document_)) {
        const NuvexaExtensionData::NUVXSheetMetalExtensionData marker(/*isSheetMetal=*/true);
        return KVX::Specify(content, marker.AsExtensionDataContent());
    }
    // The document of a weldment part is the assembly: its views name that assembly's instances, and its attributes
    // are not those of the weld beads.
    if (typeId == kDVExtensionDataTypeId && weldment_)
        return KVX::Specify(content, DesignViewData(document_, weldmentId_));
    if (typeId == kAttributeValueExtensionDataTypeId && weldment_) return KVX::kNotSpecified;
    return VelkorComponent::ExtensionDataByTypeId(typeId, content);
}

KVX::IsValueSpecifiedEnum VelkorPart::ExtensionDataChangeKeyByTypeId(const KVX::UTF8String& typeId,
                                                                     KVX::SnapshotVersionEnum version,
                                                                     KVX::UTF8String& key) {
    if (typeId != kPhysicalMaterialExtensionDataTypeId || !physicalMaterial_) return KVX::kNotSpecified;
    physicalMaterial_->ChangeKey(key, version);
    return KVX::kSpecified;
}
