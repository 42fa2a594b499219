/*
 * Authors each sample in a host of its own, produces graphs from it and checks them as a whole.
 * One test produces every sample twice per geometry mode and compares ids and change keys, one
 * collects which extension types the samples answer for, and one runs the gearbox through
 * combinations of assembly options. The host is declared before the document taken from it and
 * outlives its use.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Samples.h"
#include "dump/Vocabulary.h"
#include "producer/SampleSettings.h"
#include "support/Graph.h"

namespace {

TEST(Samples, GiveASoundGraphAndTheSameOneInASecondRun) {
    using enum SourceGeometryOptionsEnum;
    for (const samples::Sample& sample : samples::AllSamples()) {
        samples::Host host;
        FWxSceneDoc& document = sample.author(host);
        for (const auto geometry : {kBreps, kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
            SCOPED_TRACE(testing::Message() << sample.name << " in mode " << static_cast<int>(geometry));
            const auto first = IdsAndKeys(Produce(document, Everything(geometry)));
            // Same document, same host: anything that the first production leaves behind and the
            // second picks up shows as a difference here.
            EXPECT_THAT(IdsAndKeys(Produce(document, Everything(geometry))), testing::ContainerEq(first));
        }
    }
}

TEST(Samples, ShowEveryTypeOfExtensionData) {
    // Begins with the name of every type and loses a name once an object of some sample has data
    // for it, so a failure prints the types that no sample shows.
    std::set<std::string> unanswered;
    for (const ExtensionType& type : kExtensionTypes) unanswered.emplace(type.name);

    for (const samples::Sample& sample : samples::AllSamples()) {
        samples::Host host;
        const Graph graph = Produce(sample.author(host), Everything(SourceGeometryOptionsEnum::kBrepsAndBodyMeshes));
        for (KVX::IObject* object : graph.All()) {
            for (const ExtensionType& type : kExtensionTypes) {
                if (!DataOf(*object, type.id).IsNull()) unanswered.erase(std::string(type.name));
            }
        }
    }
    EXPECT_THAT(unanswered, testing::IsEmpty());
}

TEST(Samples, GearboxGivesASoundGraphWithEachOptionOfAssemblies) {
    using enum SourceGeometryOptionsEnum;
    const std::vector<std::vector<Settings::Setter>> choices{
        {&Options::SetExportOverrideBodyUnderAssembly},
        {&Options::SetExportOverrideBodyUnderAssembly, &Options::SetExportWeldBodyAsParts},
        {&Options::SetProduceFileForComponent, &Options::SetObfuscateLabels},
    };
    samples::Host host;
    auto& gearbox = samples::Gearbox(host);
    for (const auto geometry : {kBreps, kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
        for (const auto& on : choices) {
            // `on` refers into `choices`, so the difference of the addresses is its index, 0 to 2.
            SCOPED_TRACE(testing::Message()
                         << "choice " << &on - choices.data() << " in mode " << static_cast<int>(geometry));
            EXPECT_EQ(Produce(gearbox, {.geometry = geometry, .on = on}).Events().size(), 1U);
        }
    }
}

}  // namespace
