/*
 * Builds small assemblies around one box-shaped plate, replaces the plate's bodies in chosen
 * occurrences, runs Produce and compares the resulting graph with expected boxes, labels, ids and
 * colours. By default an overridden occurrence gets a part definition of its own, as do the
 * sub-assemblies on its path. With kUnderAssembly the definitions stay shared: the replacement
 * hangs under the overriding assembly, as a feature override holding a B-rep, as polygon meshes or
 * as both, and a path names the body it replaces. Produce reads the state that the builders have
 * reached, so the order of builder calls and runs matters within a test.
 */
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "builders/ClientGraphics.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "structure/assembly/AssemblyReading.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StrEq;
using testing::ThrowsMessage;
using enum SourceGeometryOptionsEnum;

// The builder references are bound by calls on host, so host has to be declared above them.
// GoogleTest makes a new fixture for each test, so no override, view or colour set on these
// builders carries over to the next.
struct BodyOverrides : testing::Test {
    Host host;
    // The first body spans (0, 0, 0) to (4, 2, 1) and is delivered as "Solid1"; bodies that a test
    // adds come after it.
    PartBuilder& plate = host.NewPart(LR"(C:\work\Plate.vkp)").AddBox({4, 2, 1});
    AssemblyBuilder& clamp = host.NewAssembly(LR"(C:\work\Clamp.vka)");
    AssemblyBuilder& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");

    /// Shortens the plate at the end of `path`.
    RSeRef<AmRxBodyOverrider> Cut(AssemblyBuilder& assembly, const RDxOccurrencePath& path, double length) {
        // The new box differs from the plate's in length alone, so the x extent in a reading tells
        // which override won: 4 is the untouched plate, less is a cut. The overrider is returned
        // because tests suppress it or take the replacement's node number from it.
        return assembly.OverrideBody(path, plate.Body(0), Box({length, 2, 1}));
    }
};

// The occurrence with the working override comes first and sits 10 along x, so its boxes cannot be
// taken for those of the second one. The boss is not replaced and has to turn up in both
// definitions with its colour.
TEST_F(BodyOverrides, AnOverriddenOccurrenceGetsADefinitionOfItsOwn) {
    plate.AddSolid(L"Boss", Box({1, 1, 3})).Colour(Red(plate));
    Cut(frame, {frame.Add(plate, Translation(10, 0, 0))}, 3);
    // A suppressed overrider has no effect: this occurrence is expected at its full length of 4,
    // not at 2.
    Cut(frame, {frame.Add(plate)}, 2)->SetSuppressed(true);

    // Each part delivers its bodies once in every form that is asked for: B-reps first, then meshes.
    const std::vector<std::vector<std::string>> bodyBoxesOfParts{
        {"(10, 0, 0) to (13, 2, 1)", "(10, 0, 0) to (11, 1, 3)"},
        {"(0, 0, 0) to (4, 2, 1)", "(0, 0, 0) to (1, 1, 3)"},
    };
    // The number of forms says how often a part repeats its list of bodies. Where both are wanted,
    // 2 parts times 2 forms times 2 bodies make 8 labels and 8 boxes.
    const struct {
        SourceGeometryOptionsEnum geometry;
        int forms;
    } cases[] = {{kBreps, 1}, {kBodyMeshes, 1}, {kBrepsAndBodyMeshes, 2}};
    for (const auto [geometry, forms] : cases) {
        SCOPED_TRACE(static_cast<int>(geometry));
        std::vector<std::string> labels;
        std::vector<std::string> boxes;
        for (const auto& bodyBoxes : bodyBoxesOfParts) {
            for (int form = 0; form < forms; ++form) {
                labels.insert(labels.end(), {"Solid1", "Boss"});
                boxes.insert(boxes.end(), bodyBoxes.begin(), bodyBoxes.end());
            }
        }
        const Graph graph = Produce(frame, {.geometry = geometry});
        EXPECT_THAT(graph.Labels<KVX::IPart>(), ElementsAre("Plate", "Plate_1"));
        EXPECT_EQ(graph.Labels<KVX::IGeometry>(), labels);
        EXPECT_EQ(ColourOf(graph, graph.Find<KVX::IGeometry>("Boss").Styles()), "red");
        EXPECT_EQ(PlacedBoxes(graph), boxes);
    }

    // Six faces a body; the end face of the cut plate lies at 13, that of the whole one at 4.
    const Graph graph = Produce(frame, {.geometry = kFaceMeshes});
    const std::vector<std::string> faces = PlacedBoxes(graph);
    // 2 parts times 2 bodies times 6 faces make 24. Index 1 is the second face of the first part's
    // plate, and index 13 is the same face 12 places on, in the second part. The assertion ends
    // the test on a wrong count, before at() could throw on a list that is too short.
    ASSERT_THAT(faces, SizeIs(24));
    EXPECT_EQ(faces.at(1), "(13, 0, 0) to (13, 2, 1)");
    EXPECT_EQ(faces.at(13), "(4, 0, 0) to (4, 2, 1)");
}

TEST_F(BodyOverrides, OnlyTheSubAssembliesBetweenOverriderAndPartLoseTheirSharing) {
    // The same occurrence serves as the whole path inside the clamp and as the tail of the frame's
    // longer path.
    const Occurrence inner = clamp.Add(plate);
    Cut(clamp, {inner}, 3);
    frame.Place(clamp).Place(clamp);
    // Both overriders aim at the same plate. In this third clamp the frame's cut to 2 beats the
    // clamp's own cut to 3, while the two placed clamps keep 3.
    Cut(frame, {frame.Add(clamp), inner}, 2);

    const Graph graph = Produce(frame);

    // Clamp and Plate serve the two placed clamps together; Clamp_1 and Plate_1 exist for the
    // third alone. Had the placed ones lost their sharing too, a third clamp and plate would be
    // listed.
    EXPECT_THAT(graph.Labels<KVX::IComponent>(), ElementsAre("Frame", "Clamp", "Plate", "Clamp_1", "Plate_1"));
    EXPECT_THAT(PlacedBoxes(graph),
                ElementsAre("(0, 0, 0) to (3, 2, 1)", "(0, 0, 0) to (3, 2, 1)", "(0, 0, 0) to (2, 2, 1)"));
}

TEST_F(BodyOverrides, APartOfWhichNothingIsLeftCountsAsNotOverridden) {
    // The null shape takes the body away and puts nothing in its place. The plate has no other
    // body, so the occurrence falls back to the shared definition: one "Plate" serves both
    // placements, and no feature override is made.
    frame.Place(plate).OverrideBody({frame.Add(plate)}, plate.Body(0), nullptr);

    EXPECT_THAT(Produce(frame).Labels<KVX::IPart>(), ElementsAre("Plate"));
    EXPECT_THAT(Produce(frame, {.on = {kUnderAssembly}}).All<KVX::IAssemblyFeatureOverride>(), IsEmpty());
}

TEST_F(BodyOverrides, AFeatureOverrideNamesTheReplacedBodyAndItsReplacement) {
    const Occurrence inner = clamp.Add(plate);
    // Place puts in a first clamp, so the one that Add returns is Clamp:2, the name that the path
    // has to show.
    const auto overrider = Cut(frame, {frame.Place(clamp).Add(clamp), inner}, 3);
    // Two further overrides must leave no trace: in this one the occurrence is suppressed, in the
    // next the overrider.
    const Occurrence suppressed = frame.Add(plate);
    Cut(frame, {suppressed}, 1);
    suppressed->SetSuppressed(true);
    Cut(frame, {frame.Add(plate)}, 1)->SetSuppressed(true);

    const Graph graph = Produce(frame, {.on = {kUnderAssembly}});

    const auto& root = graph.Root<KVX::IAssembly>();
    auto& feature = graph.Only<KVX::IAssemblyFeatureOverride>();
    const KVX::IdSet path = feature.OccurrencePaths().At(0);
    // The replacement's id is made of the root's id, a slash and the node number of the
    // overrider's first leaf body.
    const std::uint32_t number = overrider->GetLeafBodyNodeIds(false, false).at(0);
    const KVX::UTF8String bodyId = root.Id() + "/" + std::to_string(number);
    // No Clamp_1 or Plate_1 appears, although one plate is cut: the definitions stay shared, and
    // the feature's path picks out the occurrence.
    EXPECT_THAT(graph.Labels<KVX::IComponent>(), ElementsAre("Frame", "Clamp", "Plate"));
    EXPECT_EQ(DescribePath(graph, root, path), "Clamp:2/Plate:1/Solid1");
    EXPECT_EQ(feature.Id(), bodyId + "VELKOR_ASSEMBLY_FEATURE_OVERRIDE");
    EXPECT_EQ(feature.Body(0).Id(), bodyId);
    // The feature holds one body, so index 1 is the first beyond the end.
    EXPECT_THAT([&] { feature.Body(1); },
                ThrowsMessage<KVX::GeneralException>(StrEq("Invalid index of VelkorAssemblyFeatureBody.")));
    // The key hashes a single string in which the body's id and the path's three ids (clamp,
    // plate, body) follow each other without separators, so their order is part of the key.
    EXPECT_EQ(ChangeKeyOf(feature, KVX::SnapshotVersionEnum::kVersion1),
              KVX::StringUtil::AStringToSHA1("1" + bodyId + "1" + path.At(0) + path.At(1) + path.At(2)));

    // The participant is looked up by the node id of the replaced body, not by that of the
    // replacement. The result is dereferenced at once, so the body has to be one that this
    // overrider replaces.
    const AmRxParticipant& participant = *overrider->FindParticipant(plate.Body(0).Node()->GetId());
    EXPECT_EQ(DataOf(graph.Load(bodyId), kNUVXNodeIdExtensionDataTypeId),
              KVX::Json::Object({{"nodeId", number},
                                 {"participantId", participant.GetId()},
                                 {"participantGuid", participant.GetGuid().GetName()}}));
    EXPECT_NE(graph.Load<KVX::IBrep>(bodyId).PersistentIDsMap(), nullptr);
}

TEST_F(BodyOverrides, ASurfaceThatIsNotDeliveredIsNotReplaced) {
    plate.AddSurface(L"Skin", Box({1, 1, 1}));
    const BodyBuilder web = plate.AddSurface(L"Web", Box({2, 2, 2}));
    // Web is the second surface of the plate. With individual surfaces switched off its B-rep is
    // not delivered, so the count of feature overrides drops from 1 to 0 in the default geometry
    // mode.
    const auto overrider = frame.OverrideBody({frame.Add(plate)}, web, Box({2, 2, 1}));
    const Settings::Setter allSurfaces = &Options::SetExportGeometricSetsForIndividualSurfaces;

    EXPECT_THAT(Produce(frame, {.on = {kUnderAssembly}}).All<KVX::IAssemblyFeatureOverride>(), SizeIs(1));
    EXPECT_THAT(Produce(frame, {.on = {kUnderAssembly}, .off = {allSurfaces}}).All<KVX::IAssemblyFeatureOverride>(),
                IsEmpty());

    // Only the B-rep is left out: a mesh replaces the surface, and hides it, as where no B-reps are delivered.
    const std::string number = std::to_string(overrider->GetLeafBodyNodeIds(false, false).at(0));
    for (const auto geometry : {kBodyMeshes, kBrepsAndBodyMeshes}) {
        SCOPED_TRACE(static_cast<int>(geometry));
        const Graph graph = Produce(frame, {.geometry = geometry, .on = {kUnderAssembly}, .off = {allSurfaces}});
        const auto& root = graph.Root<KVX::IAssembly>();
        EXPECT_THAT(graph.All<KVX::IAssemblyFeatureOverride>(), IsEmpty());
        const auto meshes = graph.Children<KVX::IPolygonMesh>(root);
        ASSERT_THAT(meshes, SizeIs(1));
        EXPECT_EQ(meshes[0]->Id().Str(), root.Id().Str() + "/" + number);
        EXPECT_EQ(KVX::UTF8String(meshes[0]->Label()), "Web");
        EXPECT_EQ(PlacedBoxes(graph).back(), "(0, 0, 0) to (2, 2, 1)");

        ASSERT_EQ(root.VisibilityOverrideCount(), 1U);
        KVX::IdSet path;
        // Starts as the opposite of what is expected, so the check below passes only if the call
        // has written to it.
        bool visible = true;
        root.VisibilityOverride(0, path, visible);
        EXPECT_FALSE(visible);
        // The path is compared by raw ids: the instance first, then the part's id with the node
        // number of the replaced surface, not that of its replacement.
        EXPECT_THAT(path, ElementsAre(graph.Only<KVX::IInstance>().Id(),
                                      graph.Only<KVX::IPart>().Id() + "/" + std::to_string(web.Node()->GetId())));
    }
}

TEST_F(BodyOverrides, UnderTheAssemblyTheReplacementLiesWhereItsOccurrenceDoes) {
    const Occurrence inner = clamp.Add(plate);
    // The rotation acts first and maps (x, y) to (-y, x), so the cut box of 3 by 2 covers x -2 to
    // 0 and y 0 to 3. The shift by 10 takes x to 8 to 10. The move within "Open" lifts z from 0 to
    // 1 up to 5 to 6, which gives (8, 0, 5) to (10, 3, 6).
    const Occurrence outer = frame.Add(clamp, Translation(10, 0, 0) * Rotation(90, {0, 0, 1}));
    const auto overrider = Cut(frame.Move(L"Open", {outer, inner}, Translation(0, 0, 5)), {outer, inner}, 3);
    const std::string number = std::to_string(overrider->GetLeafBodyNodeIds(false, false).at(0));

    // The last box belongs to the replacement, as it comes after the bodies of the parts. For face
    // meshes it is the last of six faces, the top one, and so flat at z 6.
    const struct {
        SourceGeometryOptionsEnum geometry;
        std::size_t features;
        std::size_t meshes;
        const char* lastBox;
    } cases[] = {{kBreps, 1, 0, "(8, 0, 5) to (10, 3, 6)"},
                 {kBodyMeshes, 0, 1, "(8, 0, 5) to (10, 3, 6)"},
                 {kFaceMeshes, 0, 6, "(8, 0, 6) to (10, 3, 6)"},
                 {kBrepsAndBodyMeshes, 1, 1, "(8, 0, 5) to (10, 3, 6)"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.geometry));
        const Graph graph = Produce(frame, {.geometry = expected.geometry, .on = {kUnderAssembly}});
        const auto& root = graph.Root<KVX::IAssembly>();
        EXPECT_THAT(graph.Children<KVX::IAssemblyFeatureOverride>(root), SizeIs(expected.features));
        EXPECT_EQ(Graph::LabelsOf(graph.Children<KVX::IPolygonMesh>(root)),
                  std::vector<std::string>(expected.meshes, "Solid1"));
        EXPECT_EQ(PlacedBoxes(graph).back(), expected.lastBox);
        // With B-reps alone the feature override does the replacing, and no visibility override is
        // needed. Where a mesh is delivered, the root also hides the replaced body by one path,
        // whatever the number of face meshes.
        EXPECT_EQ(root.VisibilityOverrideCount(), expected.geometry == kBreps ? 0U : 1U);

        // A mesh has the id that the replacement's B-rep has, or would have: beside the B-rep it is made unique. A mesh
        // of one face adds the face's number.
        const std::string bodyId = root.Id().Str() + "/" + number;
        for (const auto* feature : graph.Children<KVX::IAssemblyFeatureOverride>(root)) {
            EXPECT_EQ(feature->Body(0).Id().Str(), bodyId);
        }
        const auto meshes = graph.Children<KVX::IPolygonMesh>(root);
        const std::string meshId = expected.features == 0 ? bodyId : bodyId + "~2";
        for (std::size_t face = 0; face < meshes.size(); ++face) {
            EXPECT_EQ(meshes[face]->Id().Str(), meshes.size() == 1 ? meshId : bodyId + "\\" + std::to_string(face));
        }
    }
}

TEST_F(BodyOverrides, AMeshHidesTheBodyOrTheInnerMeshThatItReplaces) {
    const Occurrence inner = clamp.Add(plate);
    Cut(clamp, {inner}, 3);
    // The frame replaces a plate that the clamp has already replaced, so there are two things to
    // hide, each in the assembly that puts something in its place.
    Cut(frame, {frame.Add(clamp), inner}, 2);

    {
        const Graph graph = Produce(frame, {.geometry = kBodyMeshes, .on = {kUnderAssembly}});
        // The path has one instance because the clamp's own replacement mesh lies directly under
        // the clamp and not in the plate. The frame's mesh takes the place of that one.
        EXPECT_THAT(OverridesOf(graph), ElementsAre("Clamp:1/Solid1 hidden"));
    }
    const Graph graph = Produce(frame, {.geometry = kBrepsAndBodyMeshes, .on = {kUnderAssembly}});
    // Seen from the clamp, the body to hide is the plate's own, so here the path leads through the
    // plate's instance.
    EXPECT_THAT(OverridesOf(graph, graph.Find<KVX::IAssembly>("Clamp")), ElementsAre("Plate:1/Solid1 hidden"));
}

TEST_F(BodyOverrides, OfReplacementsWithinReplacementsOnlyTheOutermostIsDrawnInEitherForm) {
    auto& rig = host.NewAssembly(LR"(C:\work\Rig.vka)");
    const Occurrence inner = clamp.Add(plate);
    Cut(clamp, {inner}, 3);
    const Occurrence middle = frame.Add(clamp);
    Cut(frame, {middle, inner}, 2);
    // Three assemblies now cut the same plate, to 3, 2 and 1 from the inside out, so the length
    // drawn tells whose replacement is left.
    Cut(rig, {rig.Add(frame), middle, inner}, 1);

    // One run at a time.
    const auto drawn = [&](SourceGeometryOptionsEnum geometry, bool meshes) {
        return DrawnBodies(Produce(rig, {.geometry = geometry, .on = {kUnderAssembly}}), meshes);
    };

    // The plate's own mesh stays, as no path names a mesh of a part.
    EXPECT_THAT(drawn(kBodyMeshes, /*meshes=*/true), ElementsAre("(0, 0, 0) to (4, 2, 1)", "(0, 0, 0) to (1, 2, 1)"));
    EXPECT_EQ(drawn(kBrepsAndBodyMeshes, /*meshes=*/true), drawn(kBodyMeshes, /*meshes=*/true));
    // Among B-reps the plate's own body goes too, unlike its mesh above, so a single box is left.
    // A length of 2 or 3 here would mean that an inner replacement is still drawn.
    EXPECT_THAT(drawn(kBrepsAndBodyMeshes, /*meshes=*/false), ElementsAre("(0, 0, 0) to (1, 2, 1)"));
    EXPECT_EQ(drawn(kBreps, /*meshes=*/false), drawn(kBrepsAndBodyMeshes, /*meshes=*/false));
}

TEST_F(BodyOverrides, AViewLeavesAReplacedBodyHiddenAndItsOtherWordsStand) {
    const Occurrence inner = clamp.Add(plate);
    Cut(clamp, {inner}, 3);
    const Occurrence withinClamp = frame.Add(clamp);
    const Occurrence cut = frame.Add(plate, Translation(10, 0, 0));
    Cut(frame, {cut}, 3);
    // The view asks to show two bodies that have been replaced. Doing so literally would draw the
    // old body on top of its replacement, so both are expected to stay hidden, while the colour
    // set on the second is still written out.
    DesignViewBuilder(frame, L"Master")
        .Show({{withinClamp, inner}, plate.Body(0).Node()})
        .Show({{cut}, plate.Body(0).Node()})
        .Colour({{cut}, plate.Body(0).Node()}, Red(frame));

    // The clamp's replacement, which lies under the clamp, takes the word on the body that it replaces: its mesh
    // "Solid1" and, beside it, its B-rep, which has no label.
    const struct {
        // In the expected texts a question mark stands for the end of a path that has no label,
        // either because nothing in the graph carries the id or because the item that does has
        // none.
        SourceGeometryOptionsEnum geometry;
        std::vector<std::string> overrides;
    } cases[] = {
        // Only B-reps carry the ids of a part's bodies.
        {kBodyMeshes, {"Clamp:1/Plate:1/? hidden", "Clamp:1/Solid1 shown", "Plate:1/? hidden", "Plate:1/? red"}},
        {kBrepsAndBodyMeshes,
         {"Clamp:1/Plate:1/Solid1 hidden", "Clamp:1/? shown", "Clamp:1/Solid1 shown", "Plate:1/Solid1 hidden",
          "Plate:1/Solid1 red"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.geometry));
        const Graph graph = Produce(frame, {.geometry = expected.geometry, .on = {kUnderAssembly}});
        EXPECT_EQ(OverridesOf(graph), expected.overrides);
    }
}

TEST_F(BodyOverrides, TheReplacementInAHiddenOccurrenceIsHiddenInEitherFormAndEveryMode) {
    // The cut occurrence lies at x 10 to 13, so if its replacement were drawn, its box would
    // differ from the one of the whole plate at the origin.
    const Occurrence cut = frame.Add(plate, Translation(10, 0, 0));
    Cut(frame, {cut}, 3);
    frame.Place(plate);
    const struct {
        const char* name;
        std::function<void()> hide;
    } hidings[] = {
        {"by its own switch", [&] { cut->SetVisible(false); }},
        {"by the assembly's view", [&] { DesignViewBuilder(frame, L"Master").Hide({{cut}}); }},
    };
    for (const auto& [name, hide] : hidings) {
        hide();
        // The size of the list, 0 or 1, doubles as the flag in the trace message. With 2 ways of
        // hiding, 2 lists and 4 modes the body of the loops runs 16 times.
        for (const auto& on : {std::vector<Settings::Setter>{}, std::vector{kUnderAssembly}}) {
            for (const auto geometry : {kBreps, kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
                SCOPED_TRACE(testing::Message() << name << ", under the assembly " << on.size() << ", mode "
                                                << static_cast<int>(geometry));
                const Graph graph = Produce(frame, {.geometry = geometry, .on = on});
                // Only the plate that is shown is drawn.
                if (geometry == kBreps || geometry == kBrepsAndBodyMeshes) {
                    EXPECT_THAT(DrawnBodies(graph, /*meshes=*/false), ElementsAre("(0, 0, 0) to (4, 2, 1)"));
                }
                if (geometry == kFaceMeshes) {
                    EXPECT_THAT(DrawnBodies(graph, /*meshes=*/true), SizeIs(6));
                } else if (geometry != kBreps) {
                    EXPECT_THAT(DrawnBodies(graph, /*meshes=*/true), ElementsAre("(0, 0, 0) to (4, 2, 1)"));
                }
            }
        }
        // Undoes the first way of hiding, so that the second pass tests the view alone. The view's
        // word is not taken back, so its entry has to stay last in the list.
        cut->SetVisible(true);
    }
}

TEST_F(BodyOverrides, AViewFurtherOutReachesTheReplacementInASubAssembly) {
    const std::uint32_t number = Cut(clamp, {clamp.Add(plate)}, 3)->GetLeafBodyNodeIds(false, false).at(0);
    // The replacement is a node in the clamp's own document, so the frame's view can name it
    // directly. The number exists only once Cut has run, so the lookup follows it.
    const RSeRef<RDxNode> replacement = clamp.Document().GetFragment().GetNode(number, /*includeExcluded=*/false);
    DesignViewBuilder(frame, L"Master").Colour({{frame.Add(clamp)}, replacement}, Red(frame));

    EXPECT_THAT(OverridesOf(Produce(frame, {.geometry = kBodyMeshes, .on = {kUnderAssembly}})),
                ElementsAre("Clamp:1/Solid1 red"));
    // By default the cut plate is a part of its own and nothing hangs under the clamp, so the
    // view's colour on the replacement leaves no path.
    EXPECT_THAT(OverridesOf(Produce(frame)), IsEmpty());
}

TEST_F(BodyOverrides, AReplacementLooksAsTheReplacedBodyWould) {
    const Occurrence cut = frame.Add(plate);
    const auto overrider = Cut(frame, {cut}, 3);
    // The blue top face belongs to the replacement itself. It shows up as "+face" in the readings,
    // as long as the B-rep has a map of styles beside its overall one.
    overrider->FindReplacement(plate.Body(0).Node()->GetId())->GetBody()->Face(kTopFace).SetAppearance(Blue(frame));
    // Each call runs Produce anew on what has been set so far. Nothing is reset in between, so the
    // statements below form a ranking in which a later source of colour has to beat the earlier
    // ones: part, body, view on the occurrence, view on the body.
    const auto look = [&] {
        const Graph graph = Produce(frame, {.on = {kUnderAssembly}});
        const auto& feature = graph.Only<KVX::IAssemblyFeatureOverride>();
        const auto& brep = graph.Load<KVX::IBrep>(feature.Body(0).Id());
        EXPECT_EQ(feature.IsVisible(), brep.IsVisible());
        return ColourOf(graph, brep.Styles()) + (brep.StylesMap() != nullptr ? "+face" : "") +
               (brep.IsVisible() ? "" : " hidden");
    };

    EXPECT_EQ(look(), "+face");
    plate.Colour(Red(plate));
    EXPECT_EQ(look(), "red+face");
    plate.Body(0).Colour(Green(plate));
    EXPECT_EQ(look(), "green+face");
    const DesignViewBuilder view = DesignViewBuilder(frame, L"Master").Colour({{cut}}, Blue(frame));
    // The face had the same blue before, so the proof that the view covers it is the missing
    // "+face".
    EXPECT_EQ(look(), "blue");
    view.Colour({{cut}, plate.Body(0).Node()}, Red(frame)).Hide({{cut}, plate.Body(0).Node()});
    EXPECT_EQ(look(), "red hidden");
}

TEST_F(BodyOverrides, AReplacementColouredInTheAssemblyShowsThatColourAllOverInEveryForm) {
    const Occurrence cut = frame.Add(plate);
    auto shape = Box({3, 2, 1});
    // The face has to be coloured before the shape is moved into the override, as the local
    // pointer must not be used after that.
    shape->Face(kTopFace).SetAppearance(Red(frame));
    frame.OverrideBody({cut}, plate.Body(0), std::move(shape));
    plate.Body(0).Colour(Green(plate));
    // The view made in the second pass is not removed, so the uncoloured pass has to come first.
    for (const bool coloured : {false, true}) {
        // The view's colour covers the faces' own; without it the body's own colour stands beside them.
        if (coloured) DesignViewBuilder(frame, L"Master").Colour({{cut}}, Green(frame));
        const std::vector<std::string> colours = {"0 green", "1 green", "2 green",
                                                  "3 green", "4 green", coloured ? "5 green" : "5 red"};
        for (const auto geometry : {kBreps, kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
            SCOPED_TRACE(testing::Message() << "coloured " << coloured << ", mode " << static_cast<int>(geometry));
            const Graph graph = Produce(frame, {.geometry = geometry, .on = {kUnderAssembly}});
            const auto& root = graph.Root<KVX::IAssembly>();

            const auto features = graph.Children<KVX::IAssemblyFeatureOverride>(root);
            ASSERT_THAT(features, SizeIs(geometry == kBreps || geometry == kBrepsAndBodyMeshes ? 1 : 0));
            for (const auto* feature : features) {
                EXPECT_EQ(FaceColoursOf(graph, graph.Load<KVX::IBrep>(feature->Body(0).Id())), colours);
            }
            // The colours of the meshes are joined in order, so that one body mesh with six faces
            // and six meshes of one face can be held against the same list.
            std::vector<std::string> meshColours;
            for (auto* mesh : graph.Children<KVX::IPolygonMesh>(root)) {
                std::ranges::copy(FaceColoursOf(graph, *mesh), std::back_inserter(meshColours));
            }
            EXPECT_EQ(meshColours, geometry == kBreps ? std::vector<std::string>{} : colours);
        }
    }
}

TEST_F(BodyOverrides, AReplacementWhoseFacesGiveNoFacetsGivesNoMeshInEitherForm) {
    plate.AddSolid(L"Boss", Box({1, 1, 3}, {0, 0, 1}));
    const Occurrence cut = frame.Add(plate);
    auto shape = Box({3, 2, 1});
    // Each face gets a single tessellation that has a tolerance but no facets, so there is nothing
    // from which a mesh of the replacement could be made.
    for (std::size_t face = 0; face < 6; ++face) shape->Face(face).SetTessellations({{.tolerance = kFineTolerance}});
    frame.OverrideBody({cut}, plate.Body(0), std::move(shape));

    for (const auto geometry : {kBodyMeshes, kBrepsAndBodyMeshes}) {
        for (const bool underAssembly : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "under the assembly " << underAssembly << ", mode " << static_cast<int>(geometry));
            const Graph graph =
                Produce(frame, {.geometry = geometry,
                                .on = underAssembly ? std::vector{kUnderAssembly} : std::vector<Settings::Setter>{}});
            // The boss alone is drawn: the replaced body is hidden or left out, and its replacement gives no mesh.
            const auto& root = graph.Root<KVX::IAssembly>();
            EXPECT_THAT(graph.Children<KVX::IPolygonMesh>(root), IsEmpty());
            if (underAssembly) {
                // The shared part still delivers both of its meshes. The replaced body must be
                // hidden by path even though no mesh takes its place; otherwise it would show
                // again.
                EXPECT_THAT(graph.Labels<KVX::IPolygonMesh>(), ElementsAre("Solid1", "Boss"));
                // Among meshes the path ends in the body's id, which no mesh carries.
                EXPECT_THAT(OverridesOf(graph),
                            ElementsAre(geometry == kBodyMeshes ? "Plate:1/? hidden" : "Plate:1/Solid1 hidden"));
            } else {
                EXPECT_THAT(graph.Labels<KVX::IPolygonMesh>(), ElementsAre("Boss"));
            }
        }
    }
}

TEST_F(BodyOverrides, ClientGraphicsSpelledLikeAReplacementGiveWayToItInEveryMode) {
    ClientGraphicsBuilder(clamp).Add(UnitTriangle());
    const Settings::Setter graphics = &Options::SetExportClientGraphics;
    // A first run on the clamp alone finds the id that the client graphics get when nothing
    // competes for it. The digits after its last slash are the number that the replacement is then
    // made to take.
    const std::string meshId = Produce(clamp, {.on = {graphics}}).Only<KVX::IPolygonMesh>().Id().Str();
    // The replacement's number, after the clamp's ids up to it, runs together like the mesh's node numbers.
    const auto number = static_cast<std::uint32_t>(std::stoul(meshId.substr(meshId.rfind('/') + 1)));
    // The occurrence is added first, so that any ids it takes are not drawn between the loop and
    // Cut. The loop uses up ids until the last one is 2 short of the target: for a target of 40 it
    // stops at 38, and the replacement's body has to come out as 40. The assertion below guards
    // this, as without the clash the rest would test nothing.
    const Occurrence inner = clamp.Add(plate);
    while (clamp.Document().GetFragment().ReserveId() + 2 < number) continue;
    ASSERT_EQ(Cut(clamp, {inner}, 3)->GetLeafBodyNodeIds(false, false).at(0), number);
    const RSeRef<RDxNode> replacement = clamp.Document().GetFragment().GetNode(number, /*includeExcluded=*/false);
    DesignViewBuilder(frame, L"Master").Colour({{frame.Add(clamp)}, replacement}, Red(frame));

    for (const auto geometry : {kBodyMeshes, kFaceMeshes, kBrepsAndBodyMeshes}) {
        SCOPED_TRACE(static_cast<int>(geometry));
        const Graph graph = Produce(frame, {.geometry = geometry, .on = {kUnderAssembly, graphics}});
        // The view's colour reaches the replacement's mesh where one carries its id, and never the client graphics.
        EXPECT_EQ(graph.Find<KVX::IPolygonMesh>("ClientFeature0").Id().Str(),
                  meshId + (geometry == kBrepsAndBodyMeshes ? "~3" : "~2"));
        // The path ends in the id of the replacement's mesh in mode 2, in those of its B-rep (held by a feature
        // override) and of its mesh in mode 4, and in nothing in mode 3, whose face meshes no path reaches.
        const std::vector<std::string> reached =
            geometry == kBodyMeshes   ? std::vector<std::string>{"Clamp:1/Solid1 red"}
            : geometry == kFaceMeshes ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Clamp:1/? red", "Clamp:1/Solid1 red"};
        EXPECT_EQ(OverridesOf(graph), reached);
    }
}

}  // namespace
