#pragma once

#include <cstdint>

#include "kvx/api/BaseOptions.h"
#include "producer/core/Export.h"

/// The form in which bodies are delivered.
enum class SourceGeometryOptionsEnum : std::uint32_t {
    kBreps = 1,
    kBodyMeshes = 2,
    kFaceMeshes = 3,
    kBrepsAndBodyMeshes = 4,
};

/// What a producer delivers. The caller keeps the options alive for as long as the producer, which neither checks nor
/// changes them.
class VELKOR_EXPORT VelkorProducerOptions : public KVX::BaseOptions {
public:
    VelkorProducerOptions();
    VelkorProducerOptions(const VelkorProducerOptions&) = default;
    VelkorProducerOptions& operator=(const VelkorProducerOptions&) = default;
    ~VelkorProducerOptions() override;

    /// Has no effect: the consumer's filter decides about sketches. The setter's spelling is published.
    bool GetExportSketchesEnabled() const;
    void SetExportSektchesEnabled(bool on);

    /// A part also lists the styles that any of its design views uses.
    bool GetExportAllDesignViewRenderStyles() const;
    void SetExportAllDesignViewRenderStyles(bool on);

    SourceGeometryOptionsEnum GetSourceGeometryOptions() const;
    void SetSourceGeometryOptions(SourceGeometryOptionsEnum mode);

    /// Bodies that an assembly changes become children of that assembly, not parts of their own.
    bool ExportOverrideBodyUnderAssembly() const;
    void SetExportOverrideBodyUnderAssembly(bool on);

    /// A file object stands between an instance and its component.
    bool ProduceFileForComponent();
    void SetProduceFileForComponent(bool on);

    /// Components give their file properties and viewer attributes.
    bool ExportFileProperties();
    void SetExportFileProperties(bool on);

    /// The standard property sets appear among the custom properties too.
    bool GetIncludeAllProperties() const;
    void SetIncludeAllProperties(bool on);

    /// Every group of surfaces is a geometric set. When off, an ungrouped one gives the B-rep of its first surface.
    bool GetExportGeometricSetsForIndividualSurfaces() const;
    void SetExportGeometricSetsForIndividualSurfaces(bool on);

    /// Components and instances are labelled with running numbers.
    bool ObfuscateLabels();
    void SetObfuscateLabels(bool on);

    /// Weld beads form a part even where overridden bodies go under the assembly.
    bool ExportWeldBodyAsParts() const;
    void SetExportWeldBodyAsParts(bool on);

    /// Styles hand out their serialized material asset.
    bool EmbedLumoraAssetTextures() const;
    void SetEmbedLumoraAssetTextures(bool on);

    /// Body meshes use the coarser facets. The getter is false while only B-reps are asked for.
    bool GetUseLOD1Mesh() const;
    void SetUseLOD1Mesh(bool on);

    /// The per-body producer gives its bodies styles.
    bool ProduceColorForSTLExport() const;
    void SetProduceColorForSTLExport(bool on);

    /// The graphics that add-ins attach to a document are delivered as meshes.
    bool ExportClientGraphics() const;
    void SetExportClientGraphics(bool on);

    /// The tree of referenced files is delivered in place of the model.
    bool ExportIFileOnly() const;
    void SetExportIFileOnly(bool on);

    /// The file of an imported component names the file that it was imported from.
    bool ExportFileStructureOnly() const;
    void SetExportFileStructureOnly(bool on);

private:
    bool exportSketchesEnabled_ = true;
    bool exportAllDesignViewRenderStyles_ = false;
    SourceGeometryOptionsEnum sourceGeometryOptions_ = SourceGeometryOptionsEnum::kBreps;
    bool exportOverrideBodyUnderAssembly_ = false;
    bool produceFileForComponent_ = false;
    bool exportFileProperties_ = true;
    bool includeAllProperties_ = false;
    bool exportGeometricSetsForIndividualSurfaces_ = true;
    bool obfuscateLabels_ = false;
    bool exportWeldBodyAsParts_ = false;
    bool embedLumoraAssetTextures_ = true;
    bool useLOD1Mesh_ = false;
    bool produceColorForSTLExport_ = false;
    bool exportClientGraphics_ = false;
    bool exportIFileOnly_ = false;
    bool exportFileStructureOnly_ = false;
};
