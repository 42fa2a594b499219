/*
 * Checks the life of a producer, from construction through BeginProcess, loading and EndProcess to
 * disposal, and the registries that belong to a run. Functions such as CurrentRun, ClaimUniqueId
 * and DocumentLengthUnits take no producer, so they answer for whichever run is current. A run
 * over a whole document is refused while another lives, and the tests therefore use blocks to end
 * one before the next begins. Production stands for a run that has begun, and Graph can take it
 * over and walk its objects.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Samples.h"
#include "builders/Host.h"
#include "host/document/FWxDesignViewManager.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/IPart.h"
#include "producer/SampleSettings.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "producer/core/RunRegistries.h"
#include "support/Graph.h"

namespace {

using samples::Host;
using testing::ContainerEq;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Producer, HasNoRootBeforeItBegins) {
    Options options;
    const VelkorProducer producer(nullptr, &options);

    EXPECT_THAT([&] { producer.RootObjectId(); },
                ThrowsMessage<KVX::GeneralException>(StrEq("Could not find the root object id.")));
    // Construction alone does not make a producer the current one.
    EXPECT_EQ(GetCurrentProducerImpl(), nullptr);
}

TEST(Producer, RefusesToBeginWithoutOptionsOrTwice) {
    Host host;
    auto& bolt = host.NewPart(LR"(C:\work\Bolt.vkp)").AddBox({1, 1, 4});

    VelkorProducer withoutOptions(&bolt.Document(), nullptr);
    EXPECT_THROW(withoutOptions.BeginProcess({}, nullptr, nullptr), KVX::GeneralException);
    // A begin that fails for want of options must leave no current producer behind, or the run
    // below could not begin.
    EXPECT_EQ(GetCurrentProducerImpl(), nullptr);

    const Production run(bolt);
    const KVX::IPart* part = &run.Root<KVX::IPart>();
    // The second begin asks for something else than the first. If the refused call had taken
    // effect in part, the root would be another object or the current run would now report
    // structure only.
    const KVX::FilterOptions structureOnly{.structureOnly = true};
    EXPECT_THROW(run.Producer().BeginProcess({}, &structureOnly, nullptr), KVX::GeneralException);
    EXPECT_EQ(&run.Root<KVX::IPart>(), part);
    EXPECT_FALSE(CurrentRun().IsStructureOnly());
}

TEST(Producer, GivesAChildlessFileForNoDocumentAndForADrawing) {
    Host host;
    {
        Options options;
        VelkorProducer producer(nullptr, &options);
        producer.BeginProcess({}, nullptr, nullptr);
        const GraphWalk walk = CheckGraph(producer, {.breps = true});
        EXPECT_THAT(walk.ids, ElementsAre(""));
    }
    // The drawing's file takes its id from the file name in capitals, without the folder.
    EXPECT_THAT(Produce(host.NewDrawing(LR"(C:\work\Sheet.vkd)")).Ids(), ElementsAre("SHEET.VKD"));
}

TEST(Producer, WorksWithoutFilterAndEventManager) {
    Host host;
    auto& bolt = host.NewPart(LR"(C:\work\Bolt.vkp)").AddBox({1, 1, 4});

    EXPECT_THAT(Produce(bolt, {.withoutFilter = true, .withoutEvents = true}).Labels(),
                ElementsAre("Bolt", "Bolt", "Solid1"));
}

TEST(Producer, LoadsUntilAnObjectIsDisposedEvenAfterTheEnd) {
    Host host;
    const Production run(host.NewPart(LR"(C:\work\Bolt.vkp)").AddBox({1, 1, 4}));
    // The ids are copied before anything is disposed of, because they are needed after the part
    // itself has gone.
    const KVX::UTF8String partId = run.Root<KVX::IPart>().Id();
    const KVX::UTF8String brepId = run.Root<KVX::IPart>().Child(0).Id();

    run.Producer().EndProcess();
    run.Producer().Dispose(partId);
    // An unknown id is ignored; an exception here would fail the test.
    run.Producer().Dispose("NO SUCH ID");

    EXPECT_EQ(run.Producer().Load(partId), nullptr);
    // Disposing of a part leaves its child in place, and loading goes on working after EndProcess.
    EXPECT_NE(run.Producer().Load(brepId), nullptr);
}

TEST(Producer, AWholeDocumentRunBegunWhileAnotherLivesIsRefusedAndTheOtherGoesOnAsIfAlone) {
    const KVX::FilterOptions withViews{.pmiAndViews = true};
    for (const samples::Sample& sample : samples::AllSamples()) {
        SCOPED_TRACE(sample.name);
        Host host;
        FWxSceneDoc& document = sample.author(host);
        const RSeRef<FWxDesignView> usersView = ShownDesignView(&document);
        // Both references are made first, while no other run lives, so that they show what an
        // undisturbed run gives.
        const auto alone = IdsAndKeys(Produce(document, Everything()));
        const auto aloneWithViews = Produce(document, {.filter = withViews}).Ids();

        Options options;
        // Made before the earlier run, refused during it and begun after it, so one object goes
        // through both outcomes.
        VelkorProducer refusedThenBegun(&document, &options);
        {
            Production earlier(document, Everything());
            {
                VelkorProducer refused(&document, &options);
                EXPECT_THAT([&] { refused.BeginProcess({}, &withViews, nullptr); },
                            ThrowsMessage<KVX::GeneralException>(HasSubstr("Another producer")));
                EXPECT_THROW(refused.RootObjectId(), KVX::GeneralException);
                EXPECT_THROW(refusedThenBegun.BeginProcess({}, &withViews, nullptr), KVX::GeneralException);
            }
            // The earlier run makes most of its objects only now, on demand.
            const Graph walked(std::move(earlier));
            EXPECT_THAT(IdsAndKeys(walked), ContainerEq(alone));
            // The length units are state of the living run. They must survive the refused attempts
            // here and be gone once the block has ended.
            EXPECT_FALSE(DocumentLengthUnits().empty());
        }
        EXPECT_TRUE(DocumentLengthUnits().empty());
        // The refused runs asked for views, so this makes sure that none of them left another view
        // shown than the user's.
        EXPECT_EQ(ShownDesignView(&document), usersView);

        refusedThenBegun.BeginProcess({}, &withViews, nullptr);
        std::vector<std::string> ids;
        for (const KVX::UTF8String& id : CheckGraph(refusedThenBegun, {.breps = true}).ids) ids.push_back(id.Str());
        // An earlier refusal must leave no trace: the ids are those of a run that began at its
        // first attempt.
        EXPECT_THAT(ids, ContainerEq(aloneWithViews));
    }
}

TEST(Producer, KnowsTheCommonTextureIdOnlyInItsExactCase) {
    Host host;
    auto& part = host.NewPart(LR"(C:\work\Bolt.vkp)");
    {
        const Production run(part, {.typeIds = {kDVExtensionDataTypeId, kCommonTextureConsumerTypeId}});
        EXPECT_TRUE(CurrentRun().IsCommonTextureRequested());
    }
    const Production run(part, {.typeIds = {"29c69632-17ca-48e2-8203-4647c74d0ceb"}});
    // The requested id is compared case by case, so one in small letters does not count as the
    // request.
    EXPECT_FALSE(CurrentRun().IsCommonTextureRequested());
}

TEST(Run, RemembersPathsInAnyCaseBlobsInTheirOwnAndTheFirstIdsOfAReference) {
    Host host;
    auto& part = host.NewPart(LR"(C:\work\Bolt.vkp)");
    const Production production(part);
    VelkorProducerImplBase& run = CurrentRun();

    KVX::UTF8String id;
    run.RegisterObjectIdForPath(u"C:\\Gehäuse.vkp", "first");
    run.RegisterObjectIdForPath(u"c:\\gehäuse.vkp", "second");
    // Paths match in any case, the umlaut included, and the later registration replaces the
    // earlier one, hence "second".
    EXPECT_TRUE(run.FindObjectIdForPath(u"C:\\GEHÄUSE.VKP", id));
    EXPECT_EQ(id, "second");

    std::vector<std::uint8_t> bytes{9};
    run.SetLumoraBlob(L"a", {1});
    run.SetLumoraBlob(L"a", {2, 3});
    // A blob's name must match exactly, so "A" does not find "a". Setting "a" again replaced {1},
    // and a successful read replaces the 9 already in the buffer.
    EXPECT_FALSE(run.GetLumoraBlob(L"A", bytes));
    EXPECT_TRUE(run.GetLumoraBlob(L"a", bytes));
    EXPECT_THAT(bytes, ElementsAre(2, 3));
}

TEST(Run, GivesCollidingIdsSuffixesThatAreThemselvesFree) {
    Host host;
    const Production run(host.NewDrawing(L"Sheet.vkd"));

    std::vector<KVX::UTF8String> claimed;
    for (const char* id : {"A", "A~3", "A", "A", "B", "A~2"}) claimed.push_back(ClaimUniqueId(id));

    // The third claim finds A taken and gets A~2. The fourth passes over A~2 and A~3, both taken,
    // and gets A~4. The last asks for A~2, which was handed out as a suffixed id, and so becomes
    // A~2~2.
    EXPECT_THAT(claimed, ElementsAre("A", "A~3", "A~2", "A~4", "B", "A~2~2"));
}

}  // namespace
