/*
 * Checks how the weld beads of an assembly are delivered, either in a part made up for them or
 * directly under the assembly, as breps, body meshes, face meshes or breps with meshes. A test
 * changes the documents through the builders, calls Produce with a root and options, and reads the
 * resulting graph. Produce comes after the changes it is to show, and loops that change a document
 * again produce again. Most expectations rest on one weldment placed in a frame, so the same bead
 * has one box in the weldment's own coordinates and another seen from the frame.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kvx/api/IBrep.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "structure/assembly/AssemblyReading.h"
#include "support/DrawnObjects.h"
#include "support/MeshReading.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum SourceGeometryOptionsEnum;

// Without this option the beads get a part as well. It makes a difference next to kUnderAssembly:
// with both on, the part form wins, as the fifth row of the first table below expects.
const Settings::Setter kAsParts = &Options::SetExportWeldBodyAsParts;

/// A weldment of two beads, with one between them that failed to compute, placed in a frame.
struct Weldment {
    // The order of the members matters, as they are initialised from top to bottom: the host makes
    // both assemblies, the beads go into one of them, and the placement needs both.
    Host host;
    AssemblyBuilder& stand = host.NewAssembly(LR"(C:\work\Stand.vka)");
    AssemblyBuilder& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
    const BodyBuilder first = stand.AddWeldBead(Box({4, 1, 1}));
    // This bead has no body but still takes a place in the count. The bead after it is therefore
    // labelled "Weld Bead_2", while "Weld Bead_1" is never given out here.
    const BodyBuilder failed = stand.AddWeldBead(nullptr);
    const BodyBuilder last = stand.AddWeldBead(Box({4, 1, 1}, {0, 5, 0}));
    // The rotation acts first and the shift second, so a point (x, y, z) of the weldment lands at
    // (10 - y, x, z). The first bead, (0, 0, 0) to (4, 1, 1), becomes (9, 0, 0) to (10, 4, 1), and
    // the last, with y from 5 to 6, becomes (4, 0, 0) to (5, 4, 1).
    const Occurrence placed = frame.Add(stand, Translation(10, 0, 0) * Rotation(90, {0, 0, 1}));
};

// GoogleTest makes a new fixture for each test, so changes to the documents don't reach the next
// one. The weldment is a base of its own so that a test can also build several of them without the
// fixture.
struct WeldBeads : testing::Test, Weldment {};

// The red weld style set here has to show on each delivered body, whichever form it takes. The
// expected counts leave out the bead that has no body.
TEST_F(WeldBeads, EachBeadIsDeliveredOnceAndInPlaceInEveryFormAndMode) {
    stand.Document().SetWeldRenderingStyle(Red(stand));
    const struct {
        std::vector<Settings::Setter> on;
        SourceGeometryOptionsEnum geometry;
        // A box has six faces, so two beads give 2 meshes by body and 2 * 6 = 12 by face. The part
        // count is 0 only where the beads hang under the assembly and kAsParts is off.
        std::size_t parts, breps, meshes;
    } cases[] = {
        {{}, kBreps, 1, 2, 0},
        {{}, kBodyMeshes, 1, 0, 2},
        {{}, kFaceMeshes, 1, 0, 12},
        {{}, kBrepsAndBodyMeshes, 1, 2, 2},
        {{kUnderAssembly, kAsParts}, kBreps, 1, 2, 0},
        {{kUnderAssembly}, kBreps, 0, 2, 0},
        {{kUnderAssembly}, kBodyMeshes, 0, 0, 2},
        {{kUnderAssembly}, kFaceMeshes, 0, 0, 12},
        {{kUnderAssembly}, kBrepsAndBodyMeshes, 0, 2, 2},
    };
    for (const auto& expected : cases) {
        // Traces the index of the row. This works because the loop variable is a reference into
        // the array; with a copy the subtraction would be meaningless.
        SCOPED_TRACE(&expected - cases);
        const Graph graph = Produce(frame, {.geometry = expected.geometry, .on = expected.on});
        EXPECT_THAT(graph.All<KVX::IPart>(), SizeIs(expected.parts));
        EXPECT_THAT(graph.All<KVX::IBrep>(), SizeIs(expected.breps));
        EXPECT_THAT(graph.All<KVX::IPolygonMesh>(), SizeIs(expected.meshes));
        const bool byFace = expected.geometry == kFaceMeshes;
        // By face, the first mesh is only the side x = 0 of the first bead, which the placement
        // turns into the flat box y = 0. The last mesh is the top of the last bead, flat at z = 1.
        EXPECT_EQ(PlacedBoxes(graph).front(), byFace ? "(9, 0, 0) to (10, 0, 1)" : "(9, 0, 0) to (10, 4, 1)");
        EXPECT_EQ(PlacedBoxes(graph).back(), byFace ? "(4, 0, 1) to (5, 4, 1)" : "(4, 0, 0) to (5, 4, 1)");
        for (const auto* body : graph.All<KVX::IGeometry>()) EXPECT_EQ(ColourOf(graph, body->Styles()), "red");
        // The identity data is asked of breps only, so this loop has nothing to do in the two
        // modes that give meshes alone.
        for (auto* brep : graph.All<KVX::IBrep>()) {
            EXPECT_FALSE(DataOf(*brep, kWeldmentIdentityExtensionData2TypeId).IsNull());
        }
    }
}

TEST_F(WeldBeads, TheBeadsAreShownAsTheirWeldOccurrenceIsInEveryFormAndMode) {
    for (const bool shown : {true, false}) {
        // The visibility is set on the occurrence that holds the welds and not on a bead, and each
        // bead has to take it over. Hidden beads are still delivered, with their visibility off.
        stand.Welds()->SetVisible(shown);
        // The list holds no option or one, so its size serves as 0 or 1 in the trace for whether
        // the beads hang under the assembly.
        for (const auto& on : {std::vector<Settings::Setter>{}, std::vector{kUnderAssembly}}) {
            for (const auto geometry : {kBreps, kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
                SCOPED_TRACE(testing::Message() << "shown " << shown << ", under the assembly " << on.size()
                                                << ", mode " << static_cast<int>(geometry));
                const Graph graph = Produce(frame, {.geometry = geometry, .on = on});
                // Stops the test when nothing was delivered, because the loop below would then
                // pass without checking a bead.
                ASSERT_THAT(graph.All<KVX::IGeometry>(), testing::Not(IsEmpty()));
                for (const auto* bead : graph.All<KVX::IGeometry>()) {
                    EXPECT_EQ(bead->IsVisible(), shown) << bead->Id().Str();
                }
            }
        }
    }
}

TEST_F(WeldBeads, AFaceWithoutFacetsGivesNoFaceMeshInEitherForm) {
    // The two faces lack facets in different ways: this one has a tessellation with a tolerance
    // but no facets, the next has no tessellation at all. Both have to be left out.
    first.Shape().Face(kTopFace).SetTessellations({{.tolerance = kFineTolerance}});
    last.Shape().Face(kFrontFace).SetTessellations({});
    for (const bool underAssembly : {false, true}) {
        SCOPED_TRACE(underAssembly);
        const Graph graph =
            Produce(frame, {.geometry = kFaceMeshes, .on = {underAssembly ? kUnderAssembly : kAsParts}});
        // The face that each mesh tags its triangles with, or -1 for a mesh without triangles.
        std::vector<int> faces;
        for (auto* mesh : graph.All<KVX::IPolygonMesh>()) {
            const IndexList tags = FaceTagsOf(*mesh);
            // The -1 keeps a mesh without triangles in the list, so that it fails the comparison
            // below instead of going unnoticed.
            faces.push_back(tags.empty() ? -1 : static_cast<int>(tags.front()));
            // There the face's place among all faces of its body ends the id.
            if (underAssembly) {
                EXPECT_THAT(mesh->Id().Str(), testing::EndsWith("\\" + std::to_string(faces.back())));
            }
        }
        // Of the twelve faces ten are left: the first bead lacks its top face, 5, and the last its
        // front face, 2. The other faces keep their numbers, so 3 still follows 1 in the last
        // bead.
        EXPECT_THAT(faces, ElementsAre(0, 1, 2, 3, 4, 0, 1, 3, 4, 5));
    }
}

TEST_F(WeldBeads, EveryFormOfABeadShowsItsFacesOwnColoursAndGivesTheirPersistentIds) {
    stand.Document().SetWeldRenderingStyle(Red(stand));
    // Only one face of one bead gets a colour of its own. It has to win over the red weld style
    // there and leave the other eleven faces red.
    first.FaceColour(kTopFace, Blue(stand));
    const std::vector<std::string> colours = {"0 red", "1 red", "2 red", "3 red", "4 red", "5 blue",
                                              "0 red", "1 red", "2 red", "3 red", "4 red", "5 red"};
    for (const auto& on : {std::vector{kAsParts}, std::vector{kUnderAssembly}}) {
        for (const auto geometry : {kBreps, kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
            SCOPED_TRACE(testing::Message() << "under the assembly " << (on.front() == kUnderAssembly) << ", mode "
                                            << static_cast<int>(geometry));
            const Graph graph = Produce(frame, {.geometry = geometry, .on = on});
            std::vector<std::string> brepColours;
            for (const auto* brep : graph.All<KVX::IBrep>()) {
                // The colours of both beads go into one list, so the comparison also checks the
                // order of beads and faces.
                std::ranges::copy(FaceColoursOf(graph, *brep), std::back_inserter(brepColours));
                // Six faces and twelve edges.
                const auto* persistentIds = brep->PersistentIDsMap();
                // A brep without a map counts as 0 and fails the expectation, rather than ending
                // the run on a null pointer.
                EXPECT_EQ(persistentIds != nullptr ? persistentIds->Size() : 0, 18);
            }
            std::vector<std::string> meshColours;
            for (auto* mesh : graph.All<KVX::IPolygonMesh>()) {
                std::ranges::copy(FaceColoursOf(graph, *mesh), std::back_inserter(meshColours));
            }
            // The mode with both kinds fills both lists. By face, each mesh adds one entry with
            // the face's number in its body, so twelve meshes give the same list as two.
            const bool breps = geometry == kBreps || geometry == kBrepsAndBodyMeshes;
            EXPECT_EQ(brepColours, breps ? colours : std::vector<std::string>{});
            EXPECT_EQ(meshColours, geometry != kBreps ? colours : std::vector<std::string>{});
        }
    }
}

TEST_F(WeldBeads, ABeadThatItsWeldOccurrencesColourCoversShowsItAllOverInEveryForm) {
    stand.Document().SetWeldRenderingStyle(Red(stand));
    // Sets up three colours that compete for one bead: red from the weld style, blue from the face
    // and green from the view. Green on the weld occurrence has to win on every face.
    first.FaceColour(kTopFace, Blue(stand));
    DesignViewBuilder(stand, L"Master").Colour({{stand.Welds()}}, Green(stand));
    // The view belongs to the weldment, so its colour is checked both with the weldment as root
    // and through the frame that places it.
    for (AssemblyBuilder* root : {&frame, &stand}) {
        for (const auto& on : {std::vector<Settings::Setter>{}, std::vector{kUnderAssembly}}) {
            for (const auto geometry : {kBreps, kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
                SCOPED_TRACE(testing::Message() << root->Document().GetFileName() << ", under the assembly "
                                                << on.size() << ", mode " << static_cast<int>(geometry));
                const std::vector<DrawnObject> drawn = WhatIsDrawn(Produce(*root, {.geometry = geometry, .on = on}));
                ASSERT_THAT(drawn, testing::Not(IsEmpty()));
                // The matcher takes exactly one colour, so a bead that still showed blue or red on
                // some face would fail even if green were among its colours.
                for (const DrawnObject& bead : drawn) EXPECT_THAT(bead.colours, ElementsAre("#00ff00")) << bead;
            }
        }
    }
}

TEST_F(WeldBeads, ABeadWhoseFacesGiveNoFacetsGivesNoMeshInEitherForm) {
    // All six faces of the first bead keep a tolerance but no facets, so the last bead alone can
    // give meshes.
    for (std::size_t face = 0; face < 6; ++face)
        first.Shape().Face(face).SetTessellations({{.tolerance = kFineTolerance}});
    const struct {
        SourceGeometryOptionsEnum geometry;
        std::size_t breps, meshes;
    } cases[] = {{kBodyMeshes, 0, 1}, {kFaceMeshes, 0, 6}, {kBrepsAndBodyMeshes, 2, 1}};
    // The bead without facets loses its meshes only: with both kinds asked for there are still 2
    // breps but 1 mesh, and by face there are the 6 meshes of the other bead.
    for (const auto& expected : cases) {
        for (const bool underAssembly : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "under the assembly " << underAssembly << ", mode " << static_cast<int>(expected.geometry));
            const Graph graph =
                Produce(frame, {.geometry = expected.geometry, .on = {underAssembly ? kUnderAssembly : kAsParts}});
            EXPECT_THAT(graph.All<KVX::IBrep>(), SizeIs(expected.breps));
            EXPECT_THAT(graph.All<KVX::IPolygonMesh>(), SizeIs(expected.meshes));
            // The counts alone would not show an empty mesh standing in for a full one, so each
            // mesh must also have polygons.
            for (const auto* mesh : graph.All<KVX::IPolygonMesh>())
                EXPECT_GT(mesh->PolygonCount(), 0) << mesh->Id().Str();
        }
    }
}

TEST_F(WeldBeads, ThePartAndItsInstanceAreNamedAfterTheWeldment) {
    {
        const Graph graph = Produce(stand, {.on = {&Options::SetProduceFileForComponent}});
        EXPECT_THAT(graph.Labels(),
                    ElementsAre("Stand", "Stand", "Stand_Welds:1", "Stand_Welds", "Weld Bead", "Weld Bead_2"));
        // The id is built on the made-up file name in capitals, followed by a part in braces of
        // which only the opening is checked.
        EXPECT_THAT(graph.Only<KVX::IPart>().Id().Str(), testing::StartsWith("STAND_WELDS.VKP@{"));
    }
    // Hiding the labels changes what the instance is called, to "2:1", but its id keeps the
    // readable name.
    const Graph graph = Produce(stand, {.on = {&Options::SetObfuscateLabels}});
    EXPECT_THAT(graph.Labels<KVX::IInstance>(), ElementsAre("2:1"));
    EXPECT_THAT(graph.Ids<KVX::IInstance>(), ElementsAre("Stand_Welds:1"));
}

// The first bead has no suffix and a later one has its index counted from 0. Here the stand has
// five beads: index 1 has no body and index 3 is not drawn, so the meshes are labelled with 0, 2
// and 4. In the pair the second bead is index 1.
TEST_F(WeldBeads, ALaterBeadIsNumberedByItsPlaceAmongAllBeadsAlsoInMeshes) {
    // Meshes are made of what the host draws, so this one gives none, and the bead after it keeps its number.
    stand.AddUndrawnWeldBead(Box({1, 1, 1}, {0, 9, 0}));
    stand.AddWeldBead(Box({1, 1, 1}, {0, 12, 0}));
    auto& pair = host.NewAssembly(LR"(C:\work\Pair.vka)");
    pair.AddWeldBead(Box({1, 1, 1}));
    pair.AddWeldBead(Box({1, 1, 1}, {0, 2, 0}));

    const struct {
        AssemblyBuilder* weldment;
        SourceGeometryOptionsEnum geometry;
        std::vector<std::string> labels;
    } cases[] = {
        {&stand, kBodyMeshes, {"Weld Bead", "Weld Bead_2", "Weld Bead_4"}},
        {&stand, kFaceMeshes, {"Weld Bead", "Weld Bead_2", "Weld Bead_4"}},
        {&pair, kBreps, {"Weld Bead", "Weld Bead_1"}},
        {&pair, kBodyMeshes, {"Weld Bead", "Weld Bead_1"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        std::vector<std::string> labels =
            Produce(*expected.weldment, {.geometry = expected.geometry}).Labels<KVX::IGeometry>();
        // By face, each label comes six times in a row. Only neighbours are merged, so labels that
        // came back later or in another order would still fail.
        labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
        EXPECT_EQ(labels, expected.labels);
    }
}

// The sheet is expected as kUnknown, the solid and the wire as their own kinds. The wire gives a
// brep but no mesh, hence three breps and two meshes.
TEST_F(WeldBeads, APartOfBeadsClassifiesEachByItsBodyAndGivesNoneThePartColour) {
    using Type = KVX::IBrep::ProducerGeometryTypeEnum;
    auto& welded = host.NewAssembly(LR"(C:\work\Welded.vka)");
    welded.AddWeldBead(Box({1, 1, 1}));
    welded.AddWeldBead(Sheet(1, 1));
    welded.AddWeldBead(Wire({{0, 0, 0}, {1, 0, 0}}));
    // This is the style of the document, not the weld style that the other tests set. Beads don't
    // take it, so their style lists have to stay empty.
    welded.Document().SetRenderingStyle(Red(welded));

    const Graph graph = Produce(welded, {.geometry = kBrepsAndBodyMeshes});

    std::vector<Type> types;
    for (const auto* brep : graph.All<KVX::IBrep>()) types.push_back(brep->SrcGeomType());
    EXPECT_THAT(types, ElementsAre(Type::kSolid, Type::kUnknown, Type::kWire));
    EXPECT_THAT(graph.All<KVX::IPolygonMesh>(), SizeIs(2));
    for (const auto* bead : graph.All<KVX::IGeometry>()) EXPECT_TRUE(bead->Styles().IsEmpty()) << bead->Id().Str();
}

TEST_F(WeldBeads, MadeUpNamesThatCollideLoseNothing) {
    // A copy of the weldment in another folder: its made-up part has the same name and the same GUID.
    auto& namesake = host.NewAssembly(LR"(C:\other\Stand.vka)");
    namesake.Document().GetRSeDb().SetGuid(stand.Document().GetRSeDb().Guid());
    namesake.AddWeldBead(Box({1, 1, 1}));
    // Adds two rivals for the name: the weldment's namesake, and a real part whose file is called
    // what the made-up part would be called.
    frame.Place(namesake).Place(host.NewPart(LR"(C:\work\Stand_Welds.vkp)").AddBox({2, 2, 2}));

    const Graph graph = Produce(frame);

    EXPECT_THAT(graph.Labels<KVX::IBrep>(), ElementsAre("Weld Bead", "Weld Bead_2", "Weld Bead", "Solid1"));
    // Equal ids are told apart by a suffix, and the second one gets "~2". The instances are
    // compared as a superset because the graph holds others besides these two.
    EXPECT_THAT(graph.Ids<KVX::IInstance>(), testing::IsSupersetOf({"Stand_Welds:1", "Stand_Welds:1~2"}));
    const std::vector<std::string> parts = graph.Ids<KVX::IPart>();
    // Three parts have to remain, two made up and one real. Merging equal names would leave fewer,
    // and the checked access below needs the first two.
    ASSERT_THAT(parts, SizeIs(3));
    EXPECT_EQ(parts.at(1), parts.at(0) + "~2");
}

TEST_F(WeldBeads, APartAtTheMadeUpPathHoldsItsFileWhereverTheWeldmentStands) {
    auto& namesake = host.NewPart(LR"(C:\work\Stand_Welds.vkp)").AddBox({2, 2, 2});
    frame.Place(namesake);
    // The rack places the real part before the weldment, while the frame already has the weldment
    // and gets the part after it. Both orders have to give the same result.
    auto& rack = host.NewAssembly(LR"(C:\work\Rack.vka)").Place(namesake).Place(stand);

    for (AssemblyBuilder* root : {&frame, &rack}) {
        const Graph graph = Produce(*root, {.on = {&Options::SetProduceFileForComponent}});

        std::vector<std::string> throughFiles;
        for (const auto* instance : graph.All<KVX::IInstance>()) {
            // Keeps the instances whose child is a file rather than an object of the graph itself.
            // The expected list has "Stand_Welds:1" once, so a second file under that label would
            // fail.
            if (dynamic_cast<const KVX::IFile*>(&graph.Load(instance->ChildId().Id())) != nullptr) {
                throughFiles.push_back(KVX::UTF8String(instance->Label()).Str());
            }
        }
        EXPECT_THAT(throughFiles, testing::UnorderedElementsAre("Stand:1", "Stand_Welds:1"))
            << KVX::UTF8String(root->Document().GetFileName()).Str();
    }
}

// With the default options an empty part is not made, and the plate is the only instance. With
// body meshes the made-up instance is there without beads, ahead of the placed plate.
TEST_F(WeldBeads, AWeldmentWithoutBeadsGetsAPartOnlyAmongMeshes) {
    auto& bare = host.NewAssembly(LR"(C:\work\Bare.vka)");
    bare.Welds();
    bare.Place(host.NewPart(LR"(C:\work\Plate.vkp)"));

    EXPECT_THAT(Produce(bare).Labels<KVX::IInstance>(), ElementsAre("Plate:1"));
    EXPECT_THAT(Produce(bare, {.geometry = kBodyMeshes}).Labels<KVX::IInstance>(),
                ElementsAre("Bare_Welds:1", "Plate:1"));
}

TEST_F(WeldBeads, TheRootsViewReachesBeadsFurtherDownByOverrides) {
    DesignViewBuilder(frame, L"Master")
        .Hide({{placed, stand.Welds()}, failed.Node()})
        .Hide({{placed, stand.Welds()}, last.Node()})
        .Colour({{placed, stand.Welds()}}, Green(frame));

    EXPECT_THAT(OverridesOf(Produce(frame)),
                ElementsAre("Stand:1/Stand_Welds:1/Weld Bead_2 hidden", "Stand:1/Stand_Welds:1 green"));
    // Without a part there is no instance to carry the colour, so each bead gets its own green
    // override. The numbers count delivered beads only: the last one is #1 here although its label
    // ends in 2.
    EXPECT_THAT(OverridesOf(Produce(frame, {.on = {kUnderAssembly}})),
                ElementsAre("Stand:1/#1 hidden", "Stand:1/#0 green", "Stand:1/#1 green"));
}

TEST_F(WeldBeads, TheRootsOwnBeadsTakeItsViewThemselves) {
    DesignViewBuilder(stand, L"Master").Hide({{stand.Welds()}}).Colour({{stand.Welds()}}, Green(stand));

    // Meshes keep the view as overrides, two for each bead. The breps further down take the same
    // view into themselves and must leave no override behind.
    EXPECT_THAT(OverridesOf(Produce(stand, {.geometry = kBodyMeshes, .on = {kUnderAssembly}})),
                ElementsAre("#0 hidden", "#1 hidden", "#0 green", "#1 green"));
    EXPECT_FALSE(Produce(stand).Find<KVX::IBrep>("Weld Bead").IsVisible());

    const Graph graph = Produce(stand, {.on = {kUnderAssembly}});
    EXPECT_THAT(OverridesOf(graph), IsEmpty());
    ASSERT_THAT(graph.All<KVX::IBrep>(), SizeIs(2));
    for (const auto* bead : graph.All<KVX::IBrep>()) {
        EXPECT_FALSE(bead->IsVisible());
        EXPECT_EQ(ColourOf(graph, bead->Styles()), "green");
    }
}

// This is no fixture test because each row changes the documents in its own way and needs a
// weldment that no other row has touched.
TEST(WeldBeadsUnderTheAssembly, EachFormOfABeadIsDrawnAsTheViewsAndOverridesSayInEveryMode) {
    // Where the frame places the two beads, and where the weldment has them itself.
    const std::string first = "(9, 0, 0) to (10, 4, 1)";
    const std::string last = "(4, 0, 0) to (5, 4, 1)";
    const std::string ownFirst = "(0, 0, 0) to (4, 1, 1)";
    const std::string ownLast = "(0, 5, 0) to (4, 6, 1)";
    // The functions in the rows spell out their reference return type. Without it a lambda would
    // return by value, and the root would be a copy instead of the builder in the weldment.
    const struct {
        const char* name;
        /// Answers the root.
        std::function<AssemblyBuilder&(Weldment&)> author;
        std::vector<std::string> drawn;
    } cases[] = {
        {"the frame hides a bead",
         [](Weldment& w) -> AssemblyBuilder& {
             DesignViewBuilder(w.frame, L"Master").Hide({{w.placed, w.stand.Welds()}, w.last.Node()});
             return w.frame;
         },
         {first}},
        {"the frame colours a bead",
         [](Weldment& w) -> AssemblyBuilder& {
             DesignViewBuilder(w.frame, L"Master")
                 .Colour({{w.placed, w.stand.Welds()}, w.first.Node()}, Green(w.frame));
             return w.frame;
         },
         {first + " green", last}},
        {"the frame shows the welds that the weldment hides",
         [](Weldment& w) -> AssemblyBuilder& {
             DesignViewBuilder(w.stand, L"Master").Hide({{w.stand.Welds()}});
             // The view of the outer assembly is the stronger one, so the beads are drawn although
             // the weldment's own view hides them.
             DesignViewBuilder(w.frame, L"Master").Show({{w.placed, w.stand.Welds()}});
             return w.frame;
         },
         {first, last}},
        {"the weldment colours its welds",
         [](Weldment& w) -> AssemblyBuilder& {
             DesignViewBuilder(w.stand, L"Master").Colour({{w.stand.Welds()}}, Green(w.stand));
             return w.frame;
         },
         {first + " green", last + " green"}},
        {"the frame replaces a bead",
         [](Weldment& w) -> AssemblyBuilder& {
             // The replacement is given in the weldment's coordinates: the box of 2 by 1 by 1 is
             // drawn at (9, 0, 0) to (10, 2, 1). It comes after the untouched bead in the list,
             // and the old box of the first bead must be gone.
             w.frame.OverrideBody({w.placed, w.stand.Welds()}, w.first, Box({2, 1, 1}));
             return w.frame;
         },
         {last, "(9, 0, 0) to (10, 2, 1)"}},
        {"the weldment hides a bead of its own",
         [](Weldment& w) -> AssemblyBuilder& {
             DesignViewBuilder(w.stand, L"Master").Hide({{w.stand.Welds()}, w.last.Node()});
             return w.stand;
         },
         {ownFirst}},
        {"the weldment colours a bead of its own",
         [](Weldment& w) -> AssemblyBuilder& {
             DesignViewBuilder(w.stand, L"Master").Colour({{w.stand.Welds()}, w.first.Node()}, Green(w.stand));
             return w.stand;
         },
         {ownFirst + " green", ownLast}},
    };
    for (const auto& expected : cases) {
        // Made anew for each row but shared by the three modes, which only read it.
        Weldment weldment;
        AssemblyBuilder& root = expected.author(weldment);
        for (const auto geometry : {kBreps, kBodyMeshes, kBrepsAndBodyMeshes}) {
            SCOPED_TRACE(testing::Message() << expected.name << ", mode " << static_cast<int>(geometry));
            const Graph graph = Produce(root, {.geometry = geometry, .on = {kUnderAssembly}});
            // In the mode with both kinds both checks run, so breps and meshes each have to match
            // the whole list by themselves.
            if (geometry != kBodyMeshes) {
                EXPECT_EQ(DrawnBodies(graph, /*meshes=*/false), expected.drawn);
            }
            if (geometry != kBreps) {
                EXPECT_EQ(DrawnBodies(graph, /*meshes=*/true), expected.drawn);
            }
        }
    }
}

TEST_F(WeldBeads, AMachinedBeadIsReplacedInEitherForm) {
    frame.OverrideBody({placed, stand.Welds()}, first, Box({2, 1, 1}));
    const auto replacedBy = [&](const std::vector<Settings::Setter>& on) {
        const Graph graph = Produce(frame, {.on = on});
        const auto& feature = graph.Only<KVX::IAssemblyFeatureOverride>();
        // The body that replaces the bead must carry the weldment identity as well, not just the
        // bead it stands for.
        EXPECT_FALSE(DataOf(graph.Load(feature.Body(0).Id()), kWeldmentIdentityExtensionData2TypeId).IsNull());
        return DescribePath(graph, graph.Root<KVX::IAssembly>(), feature.OccurrencePaths().At(0));
    };

    EXPECT_THAT(PlacedBoxes(Produce(frame)), ElementsAre("(9, 0, 0) to (10, 2, 1)", "(4, 0, 0) to (5, 4, 1)"));
    EXPECT_EQ(replacedBy({kUnderAssembly}), "Stand:1/#0");
    // The path leads to the bead by its place under the assembly in one form, and through the
    // made-up instance by its label in the other. With both options on it is the part form again.
    EXPECT_EQ(replacedBy({kUnderAssembly, kAsParts}), "Stand:1/Stand_Welds:1/Weld Bead");
}

}  // namespace
