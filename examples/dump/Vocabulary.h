#pragma once

#include <array>
#include <string_view>

#include "kvx/api/UTF8String.h"
#include "kvx/pmi/DimensioningStandardExtensionData.h"
#include "kvx/pmi/SemanticExtensionData.h"
#include "kvx/pmi/TargetedObjectExtensionData.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/VelkorProducerOptions.h"

/// A switch of the producer's options, under the name of its field.
struct BooleanOption {
    std::string_view name;
    void (VelkorProducerOptions::*set)(bool);
};

inline constexpr auto kBooleanOptions = std::to_array<BooleanOption>({
    {"ExportSketchesEnabled", &VelkorProducerOptions::SetExportSektchesEnabled},
    {"ExportAllDesignViewRenderStyles", &VelkorProducerOptions::SetExportAllDesignViewRenderStyles},
    {"ExportOverrideBodyUnderAssembly", &VelkorProducerOptions::SetExportOverrideBodyUnderAssembly},
    {"ProduceFileForComponent", &VelkorProducerOptions::SetProduceFileForComponent},
    {"ExportFileProperties", &VelkorProducerOptions::SetExportFileProperties},
    {"IncludeAllProperties", &VelkorProducerOptions::SetIncludeAllProperties},
    {"ExportGeometricSetsForIndividualSurfaces", &VelkorProducerOptions::SetExportGeometricSetsForIndividualSurfaces},
    {"ObfuscateLabels", &VelkorProducerOptions::SetObfuscateLabels},
    {"ExportWeldBodyAsParts", &VelkorProducerOptions::SetExportWeldBodyAsParts},
    {"EmbedLumoraAssetTextures", &VelkorProducerOptions::SetEmbedLumoraAssetTextures},
    {"UseLOD1Mesh", &VelkorProducerOptions::SetUseLOD1Mesh},
    {"ProduceColorForSTLExport", &VelkorProducerOptions::SetProduceColorForSTLExport},
    {"ExportClientGraphics", &VelkorProducerOptions::SetExportClientGraphics},
    {"ExportIFileOnly", &VelkorProducerOptions::SetExportIFileOnly},
    {"ExportFileStructureOnly", &VelkorProducerOptions::SetExportFileStructureOnly},
});

/// A type of extension data that some object of the producer answers.
struct ExtensionType {
    std::string_view name;
    KVX::UTF8String id;
};

inline const auto kExtensionTypes = std::to_array<ExtensionType>({
    {"attribute-definitions", kAttributeDefExtensionDataTypeId},
    {"attribute-values", kAttributeValueExtensionDataTypeId},
    {"viewer-camera", kKRZCameraExtensionDataTypeId},
    {"notification", kNUVXUFRNotificationExtensionDataTypeId},
    {"design-views", kDVExtensionDataTypeId},
    {"pmi-markup", kPMIMarkupExtensionDataTypeId},
    {"physical-material", kPhysicalMaterialExtensionDataTypeId},
    {"physical-material-json", kLumoraPhysicalMaterial2JSONExtensionDataTypeId},
    {"asset-id", kLumoraIDExtensionDataTypeId},
    {"visual-material-json", kLumoraVisualMaterial2JSONExtensionDataTypeId},
    {"asset-with-blob", kNUVXLumoraExtensionDataTypeId},
    {"weldment", kWeldmentIdentityExtensionData2TypeId},
    {"node-id", kNUVXNodeIdExtensionDataTypeId},
    {"sheet-metal", kNUVXSheetMetalExtensionDataTypeId},
    {"face-tags", kPolygonMeshFaceTagExtensionDataTypeId},
    {"dimensioning-standard", PMI3DAExtensionData::DimensioningStandardExtensionData::kExtensionDataTypeId},
    {"semantic-pmi", PMI3DAExtensionData::SemanticExtensionData::kExtensionDataTypeId},
    {"annotation-target", PMI3DAExtensionData::TargetedObjectExtensionData::kExtensionDataTypeId},
});
