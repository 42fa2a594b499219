/*
 * Puts random but repeatable requests to a producer and checks that nothing throws beyond the
 * exceptions allowed for. RunSeed draws a sample, the settings and every request from one Dice, so
 * the seed fixes the whole sequence. UnrulyConsumer starts from the root's id, and at each step
 * disposes of a known id or loads it and asks the object something; the ids in the answers become
 * the choice for later steps. The test runs a range of seeds and stops at the first that fails.
 */
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "Samples.h"
#include "builders/PrintRecords.h"
#include "dump/Vocabulary.h"
#include "host/document/FWxDesignViewManager.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/ObjectUtil.h"
#include "kvx/api/VisitObject.h"
#include "support/Production.h"
#include "support/ValueChecks.h"

namespace {

using KVX::IObject;
using KVX::UTF8String;

/// Draws straight from the engine, so that a seed means the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    // Gives 0 to count - 1; `count` must not be 0, as the remainder is undefined then. Each call
    // advances the engine, so adding, dropping or moving a draw anywhere changes what every later
    // draw of a seed gives.
    std::size_t Below(std::size_t count) { return engine_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

private:
    std::mt19937 engine_;
};

// Braced initialisers are evaluated in the order written, which keeps the order of the draws
// fixed. Nine times in ten the mode is 1 + Below(4), so 1 to 4.
Settings RandomSettings(Dice& dice) {
    // From 0 to 5, because nothing refuses a mode that has no meaning.
    Settings settings{
        .geometry = static_cast<SourceGeometryOptionsEnum>(dice.OneIn(10) ? dice.Below(6) : 1 + dice.Below(4)),
        .filter = {.sketches = !dice.OneIn(3),
                   .pmiAndViews = !dice.OneIn(3),
                   .structureOnly = dice.OneIn(10),
                   .workPlanes = dice.OneIn(2),
                   .workAxes = dice.OneIn(2),
                   .workPoints = dice.OneIn(2)},
        .withoutFilter = dice.OneIn(10),
        .withoutEvents = dice.OneIn(4)};
    // Each option lands in `on` or in `off`, so none is left at its default.
    for (const BooleanOption& option : kBooleanOptions) {
        // This one leaves little to ask for, so it is rare.
        const bool filesOnly = option.set == &Options::SetExportIFileOnly;
        (dice.OneIn(filesOnly ? 15 : 2) ? settings.on : settings.off).push_back(option.set);
    }
    for (const ExtensionType& type : kExtensionTypes) {
        if (dice.OneIn(2)) settings.typeIds.AddWithoutUniquenessCheck(type.id);
    }
    if (dice.OneIn(2)) settings.typeIds.AddWithoutUniquenessCheck(kCommonTextureConsumerTypeId);
    return settings;
}

/// Asks the objects that it has heard of for anything, in any order, and disposes of them whenever it likes.
class UnrulyConsumer {
public:
    UnrulyConsumer(KVX::IProducer& producer, Dice& dice)
        : producer_(producer), dice_(dice), known_{producer.RootObjectId().Id()} {}

    void Run() {
        // From 3 to 42, drawn once, so some runs dispose often and others hardly at all.
        const std::size_t disposalRarity = 3 + dice_.Below(40);
        for (std::size_t steps = dice_.Below(600); steps > 0; --steps) {
            // The loop goes on afterwards, so later requests also reach a producer whose process
            // has been ended.
            if (dice_.OneIn(200)) producer_.EndProcess();
            // The id may have been disposed of in an earlier step; where Load gives null, the step
            // ends without a request.
            const UTF8String id = PickId();
            // Disposing among the first few objects would end most runs before they reach anything.
            if (dice_.OneIn(known_.Size() < 5 ? 100 : disposalRarity)) {
                producer_.Dispose(id);
                EXPECT_EQ(producer_.Load(id), nullptr) << id;
            } else if (IObject* object = producer_.Load(id)) {
                EXPECT_EQ(object->Id(), id);
                AskSomething(*object);
            }
        }
    }

private:
    /// Favours what was heard of last, which leads deep into the graph.
    UTF8String PickId() {
        constexpr std::size_t kRecent = 6;
        const std::size_t count = known_.Size();
        // With 10 ids known, half the picks fall on indices 4 to 9 and the others on 0 to 9. Up to
        // 6 ids, the whole set is the range and no die is cast for the window.
        return known_.At(count - 1 - dice_.Below(count > kRecent && dice_.OneIn(2) ? kRecent : count));
    }

    void Hear(const KVX::IdSet& ids) {
        for (const UTF8String& id : ids) known_.AddWithUniquenessCheck(id);
    }

    void AskSomething(IObject& object) {
        try {
            switch (dice_.Below(7)) {
                case 0: return Hear(KVX::ObjectUtil::ChildIds(object));
                case 1: return AskForAttributes(object);
                case 2: return AskForData(object);
                case 3: return AskForKeys(object);
                case 4: EXPECT_THAT(CheckValues(object), testing::IsEmpty()) << object.Id(); return;
                // Both 5 and 6 come here. The visitor passes the object as its own interface, and
                // overload resolution then picks the matching AskForOneChild.
                default: return KVX::VisitObject(object, [this](auto& kind) { AskForOneChild(kind); });
            }
        } catch (const KVX::GeneralException& error) {
            // A part's child that cannot be made; the part's change key asks for every child.
            if (std::string(error.what()) != "Invalid IObject") throw;
        }
    }

    void AskForAttributes(IObject& object) {
        Hear(KVX::ObjectUtil::StyleIds(object));
        Hear(KVX::ObjectUtil::TextureIds(object));
        if (const auto* sets = dynamic_cast<const KVX::IAttributeSets*>(&object)) {
            Hear(sets->ViewSet());
            Hear(sets->CameraSet());
        }
    }

    void AskForData(IObject& object) {
        for (const ExtensionType& type : kExtensionTypes) {
            // Asks whether or not the settings named the type; the answer is dropped, as the
            // request itself is the test.
            if (dice_.OneIn(2)) DataOf(object, type.id);
        }
        auto* component = dynamic_cast<KVX::IComponent*>(&object);
        const KVX::FileProperties* properties = component ? component->FileProperties() : nullptr;
        for (std::size_t i = 0; properties && i < properties->CustomPropertyCount(); ++i) {
            KVX::CustomProperty property;
            properties->CustomPropertyAt(i, property);
        }
    }

    void AskForKeys(IObject& object) {
        const auto version = static_cast<KVX::SnapshotVersionEnum>(1 + dice_.Below(3));
        ChangeKeyOf(object, version);
        UTF8String key;
        object.ExtensionDataChangeKeyByTypeId(kExtensionTypes.at(dice_.Below(kExtensionTypes.size())).id, version, key);
        object.VersionPersistentId(key);
    }

    /// `Refusal` is what the parent throws for the index just beyond its count.
    template <typename Refusal, typename Parent, typename ChildAt>
    void AskByIndex(Parent& parent, std::size_t count, ChildAt childAt) {
        // Draws from 0 to `count` inclusive. With 3 children, 0 to 2 give a child to hear of and 3
        // must be refused; an empty parent is always asked for the refused index 0.
        const std::size_t index = dice_.Below(count + 1);
        if (index < count) return Hear({(parent.*childAt)(index).Id()});
        EXPECT_THROW((parent.*childAt)(index), Refusal) << parent.Id();
    }

    // Takes the kinds that have no overload of their own below, and asks for all their children at
    // once.
    void AskForOneChild(IObject& object) { Hear(KVX::ObjectUtil::ChildIds(object)); }
    void AskForOneChild(KVX::IFile& file) {
        AskByIndex<std::out_of_range>(file, file.ChildCount(), &KVX::IFile::ChildId);
    }
    void AskForOneChild(KVX::IAssembly& assembly) {
        AskByIndex<KVX::GeneralException>(assembly, assembly.ChildCount(), &KVX::IAssembly::Child);
    }
    void AskForOneChild(KVX::IAssemblyFeatureOverride& feature) {
        AskByIndex<KVX::GeneralException>(feature, feature.BodyCount(), &KVX::IAssemblyFeatureOverride::Body);
    }
    void AskForOneChild(KVX::IPart& part) {
        // The refusal beyond the count is caught by EXPECT_THROW, so the catch in AskSomething
        // sees only what a valid index throws.
        AskByIndex<KVX::GeneralException>(part, part.ChildCount(), &KVX::IPart::Child);
    }
    void AskForOneChild(KVX::IGeometricSet& set) {
        AskByIndex<std::out_of_range>(set, set.ChildCount(), &KVX::IGeometricSet::ChildId);
    }
    void AskForOneChild(KVX::IAnnotationCallout& callout) {
        // Where the callout has no plane to give, the question falls through to its elements.
        if (UTF8String plane; dice_.OneIn(3) && callout.AnnotationPlaneId(plane)) return Hear({plane});
        AskByIndex<std::out_of_range>(callout, callout.ElementCount(), &KVX::IAnnotationCallout::ElementAt);
    }
    void AskForOneChild(KVX::IAnnotationCalloutElement& element) {
        AskByIndex<std::out_of_range>(element, element.ChildCount(), &KVX::IAnnotationCalloutElement::ChildAt);
    }

    KVX::IProducer& producer_;
    // Shared with RunSeed, so the second run continues the sequence where the first stopped.
    Dice& dice_;
    // Holds the root's id from the start and is never emptied, so PickId has something to pick;
    // disposed ids stay in it.
    KVX::IdSet known_;
};

RSeRef<FWxDesignView> ActiveView(const FWxSceneDoc& document) {
    const auto views = document.GetDesignViewManager();
    return views ? views->GetActiveDesignView(/*orDefault=*/true) : RSeRef<FWxDesignView>();
}

void RunSeed(std::uint32_t seed) {
    Dice dice(seed);
    samples::Host host;
    FWxSceneDoc& document = samples::AllSamples()[dice.Below(samples::AllSamples().size())].author(host);
    // Compared again after both runs, since producing must leave the document's active view as it
    // found it.
    const auto activeView = ActiveView(document);

    // The second run meets whatever the first has left in the host and in the process.
    for (int run = 0; run < 2; ++run) {
        const Settings settings = RandomSettings(dice);
        const Production production = dice.OneIn(6) ? Production(document, samples::PrintRecords(document), settings)
                                                    : Production(document, settings);
        // The production lives for one turn of the loop, so the next run gets a new one on the
        // same document.
        UnrulyConsumer(production.Producer(), dice).Run();
    }
    EXPECT_TRUE(ActiveView(document) == activeView);
}

// Gives `otherwise` when the variable is unset; std::stoul throws for text that does not begin
// with a number.
std::uint32_t FromEnvironment(const char* name, std::uint32_t otherwise) {
    const char* text = std::getenv(name);
    return text ? static_cast<std::uint32_t>(std::stoul(text)) : otherwise;
}

// VELKOR_FIRST_SEED=n VELKOR_SEED_COUNT=1 repeats one seed.
TEST(UnrulyConsumer, MeetsOnlyTheDocumentedExceptions) {
    const std::uint32_t first = FromEnvironment("VELKOR_FIRST_SEED", 1);
    const std::uint32_t count = FromEnvironment("VELKOR_SEED_COUNT", 40);

    std::fputs("Seeds:", stderr);
    // The unsigned difference still counts correctly when the seed wraps: from 4294967295 with a
    // count of 2, the seeds are 4294967295 and 0.
    for (std::uint32_t seed = first; seed - first < count && !HasFailure(); ++seed) {
        // Written beforehand, so that a crash also leaves its seed behind.
        std::fprintf(stderr, " %u", seed);
        EXPECT_NO_THROW(RunSeed(seed));
        if (HasFailure()) ADD_FAILURE() << "Seed " << seed << " failed.";
    }
    std::fputs("\n", stderr);
}

}  // namespace
