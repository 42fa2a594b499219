/*
 * Produces small documents and reads back the extension data that a part gives for a type id.
 * DataOf turns that data into JSON, which is null where the part specifies none, so the tests can
 * tell a missing record from one that says something.
 */
#include <gtest/gtest.h>

#include "builders/Host.h"
#include "builders/Properties.h"
#include "host/document/IFxPartDocUtil.h"
#include "kvx/api/IPart.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/Graph.h"

namespace {

using namespace samples;

TEST(PartExtensionData, OnlyASheetMetalPartIsMarkedAndOnlyWhileTheHostCanTell) {
    Host host;
    auto& cover = host.NewPart(LR"(C:\work\Cover.vkp)");
    // Produces the part anew at each call, so the answer reflects the document and the loaded
    // services as they are at that moment.
    const auto marker = [&] { return DataOf(Produce(cover).Root<KVX::IPart>(), kNUVXSheetMetalExtensionDataTypeId); };
    EXPECT_TRUE(marker().IsNull());

    cover.Document().SetSubType(PMxPartDoc::ESubType::kSheetMetal);
    EXPECT_EQ(marker().Text(), R"({"isSheetMetal":true})");

    // The part is still sheet metal here. With the service gone the mark must vanish, not turn
    // into false.
    RSe::StaticInterfaceSet().Unload(UTxGuidForIFxPartDocUtil());
    EXPECT_TRUE(marker().IsNull());
}

TEST(PartExtensionData, AWeldBeadPartSaysSoAndDoesNotTakeTheAttributesOfItsAssembly) {
    Host host;
    auto& frame =
        host.NewAssembly(LR"(C:\work\Frame.vka)").Place(host.NewPart(LR"(C:\work\Bar.vkp)").AddBox({9, 1, 1}));
    frame.AddWeldBead(Box({1, 1, 1}));
    Properties(frame).Tracking(7, L"Tower");

    const Graph graph = Produce(frame, {.on = {&Options::SetExportWeldBodyAsParts}});

    // Index 0 is the placed bar and index 1 the part made for the weld bead.
    const auto parts = graph.All<KVX::IPart>();
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_TRUE(DataOf(*parts[0], kWeldmentIdentityExtensionData2TypeId).IsNull());
    EXPECT_FALSE(DataOf(*parts[0], kAttributeValueExtensionDataTypeId).IsNull());
    EXPECT_EQ(DataOf(*parts[1], kWeldmentIdentityExtensionData2TypeId).Text(), R"({"isWeldment":true})");
    EXPECT_TRUE(DataOf(*parts[1], kAttributeValueExtensionDataTypeId).IsNull());
}

TEST(PartExtensionData, AnUnknownTypeLeavesTheContentAloneAndDesignViewsHaveNoKey) {
    Host host;
    const Graph graph = Produce(host.NewPart(LR"(C:\work\Cover.vkp)"));
    auto& part = graph.Root<KVX::IPart>();

    KVX::ExtensionDataContent content("kept", "kept");
    // A known id wrapped in a further pair of braces must not match.
    for (const auto& typeId : {"{" + kDVExtensionDataTypeId + "}", kCommonTextureConsumerTypeId}) {
        EXPECT_EQ(part.ExtensionDataByTypeId(typeId, content), KVX::kNotSpecified);
    }
    EXPECT_EQ(content.Data(), "kept");
    KVX::UTF8String key;
    EXPECT_EQ(part.ExtensionDataChangeKeyByTypeId(kDVExtensionDataTypeId, KVX::SnapshotVersionEnum::kVersion2, key),
              KVX::kNotSpecified);
}

}  // namespace
