#include <array>

#include <gtest/gtest.h>

#include "producer/VelkorProducer.h"
#include "producer/core/SourceGeometry.h"

namespace {

using Options = VelkorProducerOptions;

TEST(Options, EachSwitchHasItsDefaultAndChangesNoOther) {
    struct Switch {
        bool (*get)(Options&);
        void (Options::*set)(bool);
        bool byDefault;
    };
    const std::array switches{
        Switch{[](Options& o) { return o.GetExportSketchesEnabled(); }, &Options::SetExportSektchesEnabled, true},
        Switch{[](Options& o) { return o.GetExportAllDesignViewRenderStyles(); },
               &Options::SetExportAllDesignViewRenderStyles, false},
        Switch{[](Options& o) { return o.ExportOverrideBodyUnderAssembly(); },
               &Options::SetExportOverrideBodyUnderAssembly, false},
        Switch{[](Options& o) { return o.ProduceFileForComponent(); }, &Options::SetProduceFileForComponent, false},
        Switch{[](Options& o) { return o.ExportFileProperties(); }, &Options::SetExportFileProperties, true},
        Switch{[](Options& o) { return o.GetIncludeAllProperties(); }, &Options::SetIncludeAllProperties, false},
        Switch{[](Options& o) { return o.GetExportGeometricSetsForIndividualSurfaces(); },
               &Options::SetExportGeometricSetsForIndividualSurfaces, true},
        Switch{[](Options& o) { return o.ObfuscateLabels(); }, &Options::SetObfuscateLabels, false},
        Switch{[](Options& o) { return o.ExportWeldBodyAsParts(); }, &Options::SetExportWeldBodyAsParts, false},
        Switch{[](Options& o) { return o.EmbedLumoraAssetTextures(); }, &Options::SetEmbedLumoraAssetTextures, true},
        Switch{[](Options& o) { return o.GetUseLOD1Mesh(); }, &Options::SetUseLOD1Mesh, false},
        Switch{[](Options& o) { return o.ProduceColorForSTLExport(); }, &Options::SetProduceColorForSTLExport, false},
        Switch{[](Options& o) { return o.ExportClientGraphics(); }, &Options::SetExportClientGraphics, false},
        Switch{[](Options& o) { return o.ExportIFileOnly(); }, &Options::SetExportIFileOnly, false},
        Switch{[](Options& o) { return o.ExportFileStructureOnly(); }, &Options::SetExportFileStructureOnly, false},
    };
    for (const Switch& flipped : switches) {
        Options options;
        EXPECT_EQ(options.GetSourceGeometryOptions(), SourceGeometryOptionsEnum::kBreps);
        options.SetSourceGeometryOptions(SourceGeometryOptionsEnum::kBodyMeshes);
        (options.*flipped.set)(!flipped.byDefault);
        for (const Switch& other : switches) {
            EXPECT_EQ(other.get(options), other.byDefault != (&other == &flipped))
                << "set " << &flipped - switches.data() << ", read " << &other - switches.data();
        }
    }
}

TEST(Options, TheSourceGeometryDecidesWhatIsProducedAndWhetherLod1Counts) {
    struct Case {
        int mode;
        std::array<bool, 4> brepsBodyMeshesFaceMeshesAnyMeshes;
    };
    for (const auto& [mode, expected] : {Case{1, {true, false, false, false}}, Case{2, {false, true, false, true}},
                                         Case{3, {false, false, true, true}}, Case{4, {true, true, false, true}},
                                         Case{7, {false, false, false, true}}}) {
        Options options;
        options.SetSourceGeometryOptions(static_cast<SourceGeometryOptionsEnum>(mode));
        options.SetUseLOD1Mesh(true);
        VelkorProducer producer(nullptr, &options);
        producer.BeginProcess({}, nullptr, nullptr);

        EXPECT_EQ(
            (std::array{SourceGeometryIs1Or4(), SourceGeometryIs2Or4(), SourceGeometryIs3(), SourceGeometryIsNot1()}),
            expected)
            << mode;
        EXPECT_EQ(options.GetUseLOD1Mesh(), mode != 1);
    }
}

}  // namespace
