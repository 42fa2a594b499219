#include "structure/part/ComponentData.h"

#include "host/document/FWxSceneDoc.h"
#include "producer/core/CurrentRun.h"
#include "producer/file/ViewerAttributes.h"
#include "structure/views/DesignViewData.h"

KVX::ExtensionDataContent DesignViewData(FWxSceneDoc* document, const KVX::UTF8String& componentId) {
    VelkorDVExtensionData::DVExtensionDataContainer container;
    ExportDesignViews(document, componentId, container);
    return container.AsExtensionDataContent();
}

std::optional<KVX::ExtensionDataContent> AttributeValueData(const FWxSceneDoc* document, KVX::UnitTypeEnum lengthUnit) {
    if (document == nullptr || !CurrentOptions().ExportFileProperties()) return std::nullopt;

    KRZConsumerExtensionData::AttributeValueExtensionData values;
    AddFilePropertyAttributes(document, document->GetComponent(), lengthUnit, values);
    if (values.AttributeValueCount() == 0) return std::nullopt;
    return values.AsExtensionDataContent();
}
