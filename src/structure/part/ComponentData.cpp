/*
 * Builds the blocks of extension data that a component can carry, one for its design views and one
 * for its attribute values. Each function fills a local container and returns its content, or no
 * value when there is nothing to export.
 */
#include "structure/part/ComponentData.h"

#include "host/document/FWxSceneDoc.h"
#include "producer/core/CurrentRun.h"
#include "producer/file/ViewerAttributes.h"
#include "structure/views/DesignViewData.h"

std::optional<KVX::ExtensionDataContent> DesignViewData(FWxSceneDoc* document, const KVX::UTF8String& assemblyId) {
    VelkorDVExtensionData::DVExtensionDataContainer container;
    if (!ExportDesignViews(document, &container, assemblyId)) return std::nullopt;
    return container.AsExtensionDataContent();
}

std::optional<KVX::ExtensionDataContent> AttributeValueData(const FWxSceneDoc* document, KVX::UnitTypeEnum lengthUnit,
                                                            bool withMass) {
    if (document == nullptr || !CurrentOptions().ExportFileProperties()) return std::nullopt;

    KRZConsumerExtensionData::AttributeValueExtensionData values;
    // A null component stands for leaving the mass values out; the file's other properties are
    // still gathered from the document.
    const RSeRef<RDxComponent> measured = withMass ? document->GetComponent() : RSeRef<RDxComponent>();
    AddFilePropertyAttributes(document, measured, lengthUnit, values);
    if (values.AttributeValueCount() == 0) return std::nullopt;
    return values.AsExtensionDataContent();
}
