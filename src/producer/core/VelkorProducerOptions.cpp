#include "producer/core/VelkorProducerOptions.h"

VelkorProducerOptions::VelkorProducerOptions() = default;
VelkorProducerOptions::~VelkorProducerOptions() = default;

bool VelkorProducerOptions::GetExportSketchesEnabled() const { return exportSketchesEnabled_; }
void VelkorProducerOptions::SetExportSektchesEnabled(bool on) { exportSketchesEnabled_ = on; }

bool VelkorProducerOptions::GetExportAllDesignViewRenderStyles() const { return exportAllDesignViewRenderStyles_; }
void VelkorProducerOptions::SetExportAllDesignViewRenderStyles(bool on) { exportAllDesignViewRenderStyles_ = on; }

SourceGeometryOptionsEnum VelkorProducerOptions::GetSourceGeometryOptions() const { return sourceGeometryOptions_; }
void VelkorProducerOptions::SetSourceGeometryOptions(SourceGeometryOptionsEnum mode) { sourceGeometryOptions_ = mode; }

bool VelkorProducerOptions::ExportOverrideBodyUnderAssembly() const { return exportOverrideBodyUnderAssembly_; }
void VelkorProducerOptions::SetExportOverrideBodyUnderAssembly(bool on) { exportOverrideBodyUnderAssembly_ = on; }

bool VelkorProducerOptions::ProduceFileForComponent() { return produceFileForComponent_; }
void VelkorProducerOptions::SetProduceFileForComponent(bool on) { produceFileForComponent_ = on; }

bool VelkorProducerOptions::ExportFileProperties() { return exportFileProperties_; }
void VelkorProducerOptions::SetExportFileProperties(bool on) { exportFileProperties_ = on; }

bool VelkorProducerOptions::GetIncludeAllProperties() const { return includeAllProperties_; }
void VelkorProducerOptions::SetIncludeAllProperties(bool on) { includeAllProperties_ = on; }

bool VelkorProducerOptions::GetExportGeometricSetsForIndividualSurfaces() const {
    return exportGeometricSetsForIndividualSurfaces_;
}
void VelkorProducerOptions::SetExportGeometricSetsForIndividualSurfaces(bool on) {
    exportGeometricSetsForIndividualSurfaces_ = on;
}

bool VelkorProducerOptions::ObfuscateLabels() { return obfuscateLabels_; }
void VelkorProducerOptions::SetObfuscateLabels(bool on) { obfuscateLabels_ = on; }

bool VelkorProducerOptions::ExportWeldBodyAsParts() const { return exportWeldBodyAsParts_; }
void VelkorProducerOptions::SetExportWeldBodyAsParts(bool on) { exportWeldBodyAsParts_ = on; }

bool VelkorProducerOptions::EmbedLumoraAssetTextures() const { return embedLumoraAssetTextures_; }
void VelkorProducerOptions::SetEmbedLumoraAssetTextures(bool on) { embedLumoraAssetTextures_ = on; }

bool VelkorProducerOptions::GetUseLOD1Mesh() const {
    return useLOD1Mesh_ && sourceGeometryOptions_ != SourceGeometryOptionsEnum::kBreps;
}
void VelkorProducerOptions::SetUseLOD1Mesh(bool on) { useLOD1Mesh_ = on; }

bool VelkorProducerOptions::ProduceColorForSTLExport() const { return produceColorForSTLExport_; }
void VelkorProducerOptions::SetProduceColorForSTLExport(bool on) { produceColorForSTLExport_ = on; }

bool VelkorProducerOptions::ExportClientGraphics() const { return exportClientGraphics_; }
void VelkorProducerOptions::SetExportClientGraphics(bool on) { exportClientGraphics_ = on; }

bool VelkorProducerOptions::ExportIFileOnly() const { return exportIFileOnly_; }
void VelkorProducerOptions::SetExportIFileOnly(bool on) { exportIFileOnly_ = on; }

bool VelkorProducerOptions::ExportFileStructureOnly() const { return exportFileStructureOnly_; }
void VelkorProducerOptions::SetExportFileStructureOnly(bool on) { exportFileStructureOnly_ = on; }
