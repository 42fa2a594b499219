// What a consumer stores between exports follows the document, and nothing else.

#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Samples.h"
#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/FileBuilder.h"
#include "builders/Placements.h"
#include "builders/Properties.h"
#include "builders/SketchBuilder.h"
#include "host/kernel/mix.h"
#include "host/scene/SMxSceneTagMap.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/IAnnotationCallout.h"
#include "kvx/api/IPart.h"
#include "kvx/api/ISketch.h"
#include "kvx/api/ObjectUtil.h"
#include "kvx/brep/BRKBrep.h"
#include "kvx/material/ILumoraRenderStyle.h"
#include "producer/SampleSettings.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using KVX::IObject;
using KVX::UTF8String;
using testing::ContainerEq;
using testing::UnorderedElementsAreArray;
namespace ObjectUtil = KVX::ObjectUtil;

// The default asks for an object's key after its children have been visited, from first to last.
// Either flag changes only when things are asked for, never what is recorded.
struct Order {
    bool keysFirst = false;
    bool backwards = false;
};

/// Reads a whole graph in one order, and notes each object's key, children, styles and textures by its id.
class Reader {
public:
    using Answers = std::map<UTF8String, std::vector<UTF8String>>;

    // Each call starts a production of its own, so nothing that one order has already loaded can
    // hide a fault in the next.
    static Answers Read(FWxSceneDoc& document, const Settings& settings, Order order) {
        const Production run(document, settings);
        Reader reader(run, order);
        reader.Visit(run.RootFile().Id());
        return reader.answers_;
    }

private:
    Reader(const Production& run, Order order) : run_(run), order_(order) {}

    void Visit(const UTF8String& id) {
        // The entry is made before descending, so a shared object is visited once and a cycle
        // ends. Visits below add to the map, but a std::map keeps this iterator valid.
        const auto [entry, isNew] = answers_.try_emplace(id);
        if (!isNew) return;
        IObject& object = run_.Load(id);
        // Taken before any child has been loaded. It later goes into the same slot as a late key,
        // so answers from both orders can be compared directly.
        const UTF8String earlyKey = order_.keysFirst ? KeyOf(object) : UTF8String();

        const KVX::IdSet children = ChildrenOf(object);
        for (std::size_t i = 0; i < children.Size(); ++i) {
            // Only the visits run backwards; the ids are recorded below in the order the object
            // gave them.
            Visit(children.At(order_.backwards ? children.Size() - 1 - i : i));
        }

        std::vector<UTF8String>& answer = entry->second;
        answer.push_back(order_.keysFirst ? earlyKey : KeyOf(object));
        answer.insert(answer.end(), children.begin(), children.end());
        for (const KVX::IdSet& shared : {ObjectUtil::StyleIds(object), ObjectUtil::TextureIds(object)}) {
            // Sorted and stripped of duplicates, because the sequence of styles and textures may
            // depend on the order of asking. The order of children, by contrast, is part of the
            // answer.
            for (const UTF8String& sharedId : std::set(shared.begin(), shared.end())) {
                answer.push_back(sharedId);
                Visit(sharedId);
            }
        }
    }

    KVX::IdSet ChildrenOf(IObject& object) const {
        // What lies below a callout is made anew, and numbered on, at every request.
        if (dynamic_cast<KVX::IAnnotationCallout*>(&object) != nullptr) return {};
        if (auto* part = dynamic_cast<KVX::IPart*>(&object); part != nullptr && order_.backwards) {
            // Loads the part's children from the last to the first, before ChildIds gets to ask
            // for them in its own way. The results are not needed.
            for (std::size_t index = part->ChildCount(); index > 0; --index) part->Child(index - 1);
        }
        return ObjectUtil::ChildIds(object);
    }

    static UTF8String KeyOf(IObject& object) {
        // A plain colour shares its style with the lines of that colour, and its first user decides the curve font.
        const auto* style = dynamic_cast<const KVX::ILumoraRenderStyle*>(&object);
        // An unnamed style is recorded with an empty key, so for it the comparison covers the id
        // but not the content.
        return style != nullptr && style->Name().IsEmpty() ? UTF8String() : ChangeKeyOf(object);
    }

    const Production& run_;
    Order order_;
    Answers answers_;
};

TEST(ChangeKeys, AndIdsAreTheSameInEveryOrderOfAsking) {
    Settings textured = Everything();
    textured.typeIds.AddWithoutUniquenessCheck(kCommonTextureConsumerTypeId);
    const Settings otherwise{.geometry = SourceGeometryOptionsEnum::kFaceMeshes,
                             .on = {&Options::SetObfuscateLabels, &Options::SetProduceFileForComponent,
                                    &Options::SetExportOverrideBodyUnderAssembly},
                             .filter = {.sketches = true}};

    for (const Sample& sample : AllSamples()) {
        Host host;
        FWxSceneDoc& document = sample.author(host);
        for (const Settings& settings : {textured, otherwise}) {
            // Reading forwards with late keys sets the standard that the two backward readings
            // have to meet.
            const Reader::Answers expected = Reader::Read(document, settings, {});
            for (const Order order : {Order{.backwards = true}, Order{.keysFirst = true, .backwards = true}}) {
                EXPECT_THAT(Reader::Read(document, settings, order), ContainerEq(expected)) << sample.name;
            }
        }
    }
}

TEST(ChangeKeys, CoverTheColoursOfSketchesThatWereDisposedUnasked) {
    constexpr GRxColor kRed{1, 0, 0, 1};
    constexpr GRxColor kGreen{0, 1, 0, 1};
    // An arc of radius 0 draws nothing, so this colour must not show up among the styles: two are
    // expected below, not three.
    constexpr GRxColor kNeverDrawn{0, 0, 1, 1};
    const Settings withSketches{.filter = {.sketches = true}};
    Host host;
    const std::vector<FWxSceneDoc*> owners{&host.NewPart(L"Plate.vkp").Document(),
                                           &host.NewAssembly(L"Frame.vka").Document()};

    for (FWxSceneDoc* owner : owners) {
        SketchBuilder(*owner, L"Layout")
            .Line({0, 0}, {1, 0}, kRed)
            .Point({0, 0}, kGreen)
            .Arc({.radius = 0}, kNeverDrawn);
        // Comes from an undisturbed production, for comparison with the one that loses its sketch.
        const UTF8String expected = ChangeKeyOf(Produce(*owner, withSketches).Root<KVX::IComponent>());

        const Production run(*owner, withSketches);
        auto& component = run.Root<KVX::IComponent>();
        const UTF8String sketchId = ObjectUtil::ChildIds(component).At(0);
        // The sketch goes before anyone has asked for its curves or for the owner's key, so the
        // key has to find the colours without it.
        run.Producer().Dispose(sketchId);

        EXPECT_EQ(ChangeKeyOf(component), expected);
        // Computing the key must not bring the curves of the disposed sketch back, although their
        // styles have to remain loadable.
        EXPECT_EQ(run.Producer().Load(sketchId + "\\Curve0"), nullptr);
        EXPECT_EQ(component.StyleSet().Size(), 2U);
        for (const UTF8String& id : component.StyleSet()) EXPECT_NE(run.Producer().Load(id), nullptr);
    }

    // A part that delivers meshes has no sketches.
    const Graph meshes =
        Produce(*owners[0], {.geometry = SourceGeometryOptionsEnum::kBodyMeshes, .filter = {.sketches = true}});
    // The key is asked for before the style set, as in the loop above, so both are read at the
    // same stage.
    ChangeKeyOf(meshes.Root<KVX::IPart>());
    EXPECT_TRUE(meshes.Root<KVX::IPart>().StyleSet().IsEmpty());
}

TEST(ChangeKeys, OfAnOwnerHoldASketchThatTheHostCannotBuildWhichAloneFails) {
    constexpr GRxColor kRed{1, 0, 0, 1};
    constexpr GRxColor kGreen{0, 1, 0, 1};
    const Settings withSketches{.filter = {.sketches = true}};
    // The first spline has points but leaves degree and knots at their defaults. The second has 7
    // knots, where 3 points of degree 2 call for 3 + 2 + 1 = 6.
    const std::vector<OxGeNurbCurve2d::Definition> corruptSplines{
        {.controlPoints = {{0, 0}, {1, 1}}},
        {.degree = 2, .knots = OxGeKnotVector({0, 0, 0, 1, 1, 1, 1}), .controlPoints = {{0, 0}, {1, 1}, {2, 0}}},
    };

    for (const auto& spline : corruptSplines) {
        Host host;
        const std::vector<FWxSceneDoc*> owners{&host.NewPart(L"Plate.vkp").Document(),
                                               &host.NewAssembly(L"Frame.vka").Document()};
        for (FWxSceneDoc* owner : owners) {
            // Added first, so it is the child at index 0 that keyOf picks out. Its red line is
            // sound, and only the spline cannot be built.
            SketchBuilder(*owner, L"Corrupt").Line({0, 0}, {1, 0}, kRed).Spline(OxGeNurbCurve2d(spline));
            SketchBuilder(*owner, L"Sound").Line({0, 0}, {2, 0}, kGreen);
            // Computes the owner's key in a fresh production, with the sketch failing either
            // before or only after it.
            const auto keyOf = [&](bool corruptSketchFirst) {
                const Production run(*owner, withSketches);
                auto& component = run.Root<KVX::IComponent>();
                auto& corrupt = run.Load<KVX::ISketch>(ObjectUtil::ChildIds(component).At(0));
                if (corruptSketchFirst) {
                    EXPECT_THROW(corrupt.Curves(), KVX::GeneralException);
                }
                const UTF8String key = ChangeKeyOf(component);
                // Red from the corrupt sketch counts as well as green from the sound one.
                EXPECT_EQ(component.StyleSet().Size(), 2U);
                // Having gone into the key must not make the sketch look complete: asking for its
                // curves still fails.
                EXPECT_THROW(corrupt.Curves(), KVX::GeneralException);
                return key;
            };

            const UTF8String key = keyOf(false);
            EXPECT_FALSE(key.IsEmpty());
            // A failure that has already happened must not change the key, or the consumer would
            // see a change in an untouched document.
            EXPECT_EQ(keyOf(true), key);
        }
    }
}

// Searches the open documents by file name and extension, without a folder. A misspelt name
// throws, so an edit cannot silently apply to nothing.
FWxSceneDoc& Named(const std::wstring& fileName) {
    for (const auto& document : FWxApplication::Get().Documents()) {
        if (document->GetFileName() == fileName) return *document;
    }
    throw std::invalid_argument("No document has that name.");
}

// Needs a part with at least one body, as front() is not guarded.
RSeRef<PMxBodyNode> FirstBodyOf(FWxSceneDoc& part) {
    return SMxDataUtil::SceneNodeOf<PMxBodyNode>(part.GetFragment().GetNodes<RDxBody>().front());
}

// Adds the style to the given document, so callers pass the one that holds the object they colour.
RSeRef<FWxRenderingStyle> Pink(FWxSceneDoc& document) { return Colour(document, L"Pink", {1, 0.5F, 0.5F, 1}); }

Occurrence FirstIn(const std::wstring& assembly) {
    return Named(assembly).GetFragment().GetNodes<RDxComponentInstance>().front();
}

// One change to the gearbox, and the kind and label of each object whose key has to follow. The
// function pointer allows no captures, so an edit reaches other documents through Named.
struct Edit {
    const char* name;
    void (*apply)(AssemblyBuilder& gearbox);
    std::vector<std::string> changed;
};

// The lists are exact in both directions. Moving an occurrence by as little as 1e-5 changes its
// instance but not the assembly around it, while a body's colour changes both the part and its
// B-rep.
const Edit kEdits[] = {
    {"a body's colour",
     [](AssemblyBuilder&) { FirstBodyOf(Named(L"Bracket.vkp"))->SetColor(Pink(Named(L"Bracket.vkp"))); },
     {"part Bracket", "brep Base"}},
    {"a face's colour",
     [](AssemblyBuilder&) {
         FirstBodyOf(Named(L"Bolt.vkp"))->GetBodyNode()->GetBody()->Face(0).SetAppearance(Pink(Named(L"Bolt.vkp")));
     },
     {"part Bolt", "brep Bolt"}},
    {"an occurrence's colour",
     [](AssemblyBuilder& gearbox) { DesignViewBuilder(gearbox, L"Service").Colour({{gearbox.At(0)}}, Pink(gearbox)); },
     {"assembly Gearbox", "instance Housing:1"}},
    {"an occurrence's place",
     [](AssemblyBuilder&) { FirstIn(L"Spindle.vka")->GetGraphics()->SetTransform(Translation(0, 0, 1e-5)); },
     {"instance Shaft:1"}},
    {"a place that only the root gives",
     [](AssemblyBuilder& gearbox) {
         // The path leads through a subassembly, but the position belongs to the root, so the
         // root's key changes and that of the moved instance does not.
         gearbox.Move(L"Disengaged", {gearbox.At(1), FirstIn(L"Stage.vka")}, Translation(1, 0, 0));
     },
     {"assembly Gearbox"}},
    {"a body's shape",
     [](AssemblyBuilder&) {
         // Only the B-rep covers the geometry; the part that contains it keeps its key.
         FirstBodyOf(Named(L"Gear.vkp"))->GetBodyNode()->GetBody()->TransformBy(Translation(1, 0, 0));
     },
     {"brep Gear"}},
    {"a part's title",
     [](AssemblyBuilder&) { Properties(Named(L"Bracket.vkp")).Summary(kTitle, L"Angle"); },
     {"part Bracket"}},
    {"a custom property",
     [](AssemblyBuilder& gearbox) { Properties(gearbox).Custom(L"Mass", 12); },
     {"assembly Gearbox"}},
    {"a part's material",
     [](AssemblyBuilder&) { SetPhysicalMaterial(Named(L"Lid.vkp"), L"Mild Steel", kMildSteel); },
     {"part Lid"}},
    {"a notification",
     [](AssemblyBuilder& gearbox) {
         FileBuilder(gearbox).Notify({L"Mass", L"1"});
     },
     {"file Gearbox"}},
};

TEST(ChangeKeys, AnEditChangesThoseThatCoverItAndNoOthers) {
    const Settings settings = Everything(SourceGeometryOptionsEnum::kBreps);
    for (const Edit& edit : kEdits) {
        // Every edit gets a newly built gearbox, so its effects cannot mix with those of the edit
        // before.
        Host host;
        AssemblyBuilder& gearbox = Gearbox(host);
        std::map<UTF8String, UTF8String> keys;
        // The first graph lives only for this loop, so the keys are copied out under the objects'
        // ids for the comparison after the edit.
        for (const Graph before = Produce(gearbox, settings); IObject * object : before.All()) {
            keys[object->Id()] = ChangeKeyOf(*object);
        }

        edit.apply(gearbox);

        std::vector<std::string> changed;
        for (const Graph after = Produce(gearbox, settings); IObject * object : after.All()) {
            const auto before = keys.find(object->Id());
            // Objects that the edit itself brought in have no earlier key and are skipped, as are
            // those whose key stayed the same.
            if (before == keys.end() || before->second == ChangeKeyOf(*object)) continue;
            changed.push_back(std::string(ObjectUtil::KindName(*object)) + " " + UTF8String(object->Label()).Str());
        }
        EXPECT_THAT(changed, UnorderedElementsAreArray(edit.changed)) << edit.name;
    }
}

/// The keys of the B-rep of a 1 by 2 by 4 block and of the 1 by 1 by 1 box that overrides it in another occurrence.
struct OverrideKeys {
    UTF8String plain, replacement;
    bool operator==(const OverrideKeys&) const = default;
};

// Produces the root afresh and sorts its B-reps by volume. If several fall on the same side, the
// last one counts.
OverrideKeys KeysOf(FWxSceneDoc& root, const Settings& settings) {
    OverrideKeys keys;
    const Graph graph = Produce(root, settings);
    for (KVX::BRKBrep* brep : graph.All<KVX::BRKBrep>()) {
        (mix::body_volume(brep->Body()) == 8 ? keys.plain : keys.replacement) = ChangeKeyOf(*brep);
    }
    return keys;
}

TEST(ChangeKeys, OfAnOverridesBrepFollowTheBodyThatItDeliversInEitherDefinition) {
    const struct {
        const char* name;
        bool movesOverride;
    } edits[] = {{"the override body moves", true}, {"only the replaced body moves", false}};
    for (const auto& edit : edits) {
        // Both ways of delivering an override are covered: the default one and the one that
        // exports the body under the assembly.
        for (const Settings& settings : {Settings{}, Settings{.on = {&Options::SetExportOverrideBodyUnderAssembly}}}) {
            SCOPED_TRACE(edit.name);
            Host host;
            auto& block = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({1, 2, 4});
            auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)").Place(block);
            // The block is placed twice, and only the second occurrence gets the box, so both
            // shapes are in the graph.
            const auto overrider = frame.OverrideBody({frame.Add(block)}, block.Body(0), Box({1, 1, 1}));
            const OverrideKeys before = KeysOf(frame, settings);

            // The replacement is looked up by the id of the body it replaces; the other edit moves
            // the block's own shape.
            BODY& moved = edit.movesOverride ? *overrider->FindReplacement(block.Body(0).Node()->GetId())->GetBody()
                                             : block.Body(0).Shape();
            moved.TransformBy(Translation(0, 0, 1));
            const OverrideKeys after = KeysOf(frame, settings);

            // Each key may change only when its own body moves. If the override moves, the plain
            // key stays equal and the replacement's differs; if the block moves, it is the other
            // way round.
            EXPECT_EQ(after.plain == before.plain, edit.movesOverride);
            EXPECT_EQ(after.replacement == before.replacement, !edit.movesOverride);
        }
    }
}

}  // namespace
