/*
 * Sets visibility, colour and placement on occurrences and bodies, runs Produce and checks where
 * each setting ends up in the graph. What concerns an assembly's direct member can be read from
 * its instance, and what lies deeper is written as a path on the assembly whose view or positional
 * representation says so. OverridesOf turns these paths into text for comparison. The tests start
 * from one shared frame and chain their modifiers onto its active view "Shown" before producing.
 */
#include "host/document/IFxDesignViewUtil.h"
#include "structure/assembly/AssemblyReading.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A frame with two clamps, each of which holds a plate of two bodies and a row of two bolts.
struct OccurrenceOverrides : testing::Test {
    // Members are initialised in the order of their declaration, and the later ones call the
    // earlier: the clamp has to be filled from the parts, and the view needs the frame. Moving a
    // line up may use a builder that does not exist yet.
    Host host;
    PartBuilder& bolt = host.NewPart(LR"(C:\work\Bolt.vkp)").AddBox({1, 1, 4});
    PartBuilder& plate = host.NewPart(LR"(C:\work\Plate.vkp)").AddBox({9, 9, 1}).AddBox({2, 2, 2});
    AssemblyBuilder& clamp = host.NewAssembly(LR"(C:\work\Clamp.vka)");
    AssemblyBuilder& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
    const Occurrence inPlate = clamp.Add(plate);
    // In the clamp the plate is At(0), and the bolts are At(1) and At(2), delivered as Bolt:1 and
    // Bolt:2.
    const RSeRef<RDxComponentPattern> bolts = clamp.AddPattern(bolt, 2, Translation(3, 0, 0));
    const Occurrence left = frame.Add(clamp);
    const Occurrence right = frame.Add(clamp, Translation(20, 0, 0));
    const DesignViewBuilder view = DesignViewBuilder(frame, L"Shown").Activate();
};

/// "visible net-visible style/net-style", each flag as 1 or 0.
std::string AppearanceOf(const Graph& graph, const char* label) {
    const auto& instance = graph.Find<KVX::IInstance>(label);
    // For example, "10 green/red" is an instance that is visible in its own assembly but not net,
    // with green as its own style and red as its net one. A missing style leaves its side of the
    // slash empty.
    return std::to_string(int{instance.IsVisible()}) + std::to_string(int{instance.IsNetVisible()}) + ' ' +
           ColourOf(graph, instance.Styles()) + '/' + ColourOf(graph, instance.NetStyles());
}

TEST_F(OccurrenceOverrides, AnInstanceLooksAsInItsOwnAssemblyAndNetAsItsFirstOccurrence) {
    clamp.At(2)->SetVisible(false);
    DesignViewBuilder(clamp, L"Master").Colour({{inPlate}}, Green(clamp));
    // Net values follow the left clamp, the first occurrence. The plate is hidden there, hence
    // "10", and the red of the clamp covers its green. Hiding the right clamp changes Clamp:2
    // alone and leaves the net values of the shared members as they are.
    view.Hide({{left, inPlate}}).Colour({{left}}, Red(frame)).Hide({{right}});

    const Graph graph = Produce(frame);

    EXPECT_EQ(AppearanceOf(graph, "Clamp:1"), "11 red/red");
    EXPECT_EQ(AppearanceOf(graph, "Clamp:2"), "00 /");
    EXPECT_EQ(AppearanceOf(graph, "Plate:1"), "10 green/red");
    EXPECT_EQ(AppearanceOf(graph, "Bolt:1"), "11 /red");
    EXPECT_EQ(AppearanceOf(graph, "Bolt:2"), "00 /red");
    EXPECT_EQ(ColourOf(graph, graph.Root<KVX::IAssembly>().StyleSet()), "red");
    EXPECT_EQ(ColourOf(graph, graph.Find<KVX::IAssembly>("Clamp").StyleSet()), "green");
}

TEST_F(OccurrenceOverrides, NetStylesNeedTheHostsDesignViewService) {
    view.Colour({{left}}, Red(frame));
    // The service has to go before Produce runs. The instance's own red does not depend on it, so
    // just the side after the slash becomes empty.
    RSe::StaticInterfaceSet().Unload(UTxGuidForIFxDesignViewUtil());

    EXPECT_EQ(AppearanceOf(Produce(frame), "Clamp:1"), "11 red/");
}

TEST_F(OccurrenceOverrides, TheActiveViewGivesPathsToOccurrencesAndBodies) {
    // The expected list puts visibility before colours, whatever the order of these calls. Of the
    // Hide and the Show on the same bolt the later one stands, so one entry, "shown", is left.
    view.Colour({{right, inPlate}, plate.Body(1).Node()}, Blue(frame))
        .Hide({{right, inPlate}, plate.Body(0).Node()})
        .Hide({{left, inPlate}})
        .Hide({{left, clamp.At(1)}})
        .Show({{left, clamp.At(1)}})
        .Colour({{left}}, Red(frame));
    DesignViewBuilder(frame, L"Inactive").Hide({{left}});

    for (const auto& on : {std::vector<Settings::Setter>{}, {&Options::SetProduceFileForComponent}}) {
        const Graph graph = Produce(frame, {.on = on});
        EXPECT_THAT(OverridesOf(graph),
                    ElementsAre("Clamp:1/Plate:1 hidden", "Clamp:1/Bolt:1 shown", "Clamp:2/Plate:1/Solid1 hidden",
                                "Clamp:2/Plate:1/Solid2 blue", "Clamp:1 red"));
        // Both clamps share this definition, so a word on one of them must be kept at the frame
        // and not here.
        EXPECT_THAT(OverridesOf(graph, graph.Find<KVX::IAssembly>("Clamp")), IsEmpty());
    }
}

TEST_F(OccurrenceOverrides, ModifiersOfWhatIsNotDeliveredAreSkipped) {
    clamp.At(1)->SetSuppressed(true);
    clamp.At(2)->SetExcluded(true);
    const auto noBody = plate.Document().NewNode<RDxNode>(L"Work Plane");
    // The row of bolts consists of just the suppressed and the excluded one, so hiding it names
    // nothing that is delivered. "Deleted" is a view that the clamp does not have, and an empty
    // style gives no colour to write.
    view.Hide({{left, clamp.At(1)}})
        .Hide({{left, clamp.At(2)}})
        .Hide({{frame.AddMissing(LR"(C:\gone\Nut.vkp)")}})
        .Hide({{left, inPlate}, noBody})
        .Colour({{left}}, /*style=*/{})
        .HidePattern({right}, bolts)
        .Refer({right}, L"Deleted");

    EXPECT_THAT(OverridesOf(Produce(frame)), IsEmpty());
}

TEST_F(OccurrenceOverrides, ABodyIsOverriddenExactlyWhenItsDefinitionDeliversIt) {
    for (const wchar_t* name : {L"Skin", L"Web"}) {
        view.Hide({{left, inPlate}, plate.AddSurface(name, Box({1, 1, 1})).Node()});
    }
    // A part of which nothing is left keeps its shared definition, body and all.
    const Occurrence consumed = frame.Add(bolt);
    frame.OverrideBody({consumed}, bolt.Body(0), nullptr);
    view.Hide({{consumed}, bolt.Body(0).Node()});

    // Two surfaces and the bolt's body make 3. With individual surfaces off, Skin, the first
    // surface, is still delivered and Web is not, which leaves 2.
    EXPECT_EQ(Produce(frame).Root<KVX::IAssembly>().VisibilityOverrideCount(), 3U);
    EXPECT_THAT(OverridesOf(Produce(frame, {.off = {&Options::SetExportGeometricSetsForIndividualSurfaces}})),
                UnorderedElementsAre("Clamp:1/Plate:1/Skin hidden", "Bolt:1/Solid1 hidden"));
}

TEST_F(OccurrenceOverrides, APatternSwitchesTheMembersThatNoModifierNames) {
    // The left clamp has its Show before the pattern is hidden and the right one after it. Both
    // come out alike, so a modifier that names a member beats the pattern in either order.
    view.Show({{left, clamp.At(1)}})
        .HidePattern({left}, bolts)
        .HidePattern({right}, bolts)
        .Show({{right, clamp.At(2)}});

    EXPECT_THAT(OverridesOf(Produce(frame)), ElementsAre("Clamp:1/Bolt:1 shown", "Clamp:1/Bolt:2 hidden",
                                                         "Clamp:2/Bolt:1 hidden", "Clamp:2/Bolt:2 shown"));
}

TEST_F(OccurrenceOverrides, AReferencedViewIsAppliedBelowItsOccurrence) {
    DesignViewBuilder(plate, L"Thin").Hide(plate.Body(1).Node());
    DesignViewBuilder(clamp, L"Bare").Refer({inPlate}, L"Thin").Colour({{inPlate}}, Green(clamp));
    // The references form a chain: "Shown" leads to "Bare" in the right clamp, and that to "Thin"
    // in its plate, where the second body is hidden.
    view.Refer({right}, L"Bare").HidePattern({left}, bolts);
    auto& rig = host.NewAssembly(LR"(C:\work\Rig.vka)").Place(frame);
    // Another view becomes the frame's active one, so "Shown" can take effect only through the
    // rig's reference. That names the second frame, and so no path starts with Frame:1.
    DesignViewBuilder(frame, L"Master").Activate();
    DesignViewBuilder(rig, L"Master").Refer({rig.Add(frame)}, L"Shown");

    EXPECT_THAT(OverridesOf(Produce(rig)),
                ElementsAre("Frame:2/Clamp:1/Bolt:1 hidden", "Frame:2/Clamp:1/Bolt:2 hidden",
                            "Frame:2/Clamp:2/Plate:1/Solid2 hidden", "Frame:2/Clamp:2/Plate:1 green"));
}

TEST_F(OccurrenceOverrides, AViewThatLeadsBackToItselfIsAppliedOncePerOccurrence) {
    DesignViewBuilder(clamp, L"A").Colour({{inPlate}}, Red(clamp)).Refer({}, L"B");
    DesignViewBuilder(clamp, L"B").Refer({}, L"A").Hide({{inPlate}});
    // A and B refer to each other, and "Shown" refers to itself through an empty path, so
    // following references without a stop would never end. Entering at A or at B gives the same
    // hiding and colour, once for each clamp.
    view.Refer({left}, L"A").Refer({right}, L"B").Refer({}, L"Shown");

    EXPECT_THAT(OverridesOf(Produce(frame)), ElementsAre("Clamp:1/Plate:1 hidden", "Clamp:2/Plate:1 hidden",
                                                         "Clamp:1/Plate:1 red", "Clamp:2/Plate:1 red"));
}

TEST_F(OccurrenceOverrides, EachAssemblyDeliversItsActivePositionalRepresentation) {
    // The last move names the clamp's plate below a plate placed directly in the frame, a path
    // that leads nowhere, so it leaves no entry. "Inactive" leaves none either.
    frame.Move(L"Inactive", {left, inPlate}, Translation(9, 9, 9))
        .Move(L"Open", {right, inPlate}, Translation(0, 0, 7))
        .Move(L"Open", {left}, Translation(-5, 0, 0))
        .Move(L"Open", {frame.Add(plate), inPlate}, Translation(8, 8, 8));
    auto& rig = host.NewAssembly(LR"(C:\work\Rig.vka)");
    rig.Move(L"Test", {rig.Add(frame), left, clamp.At(2)}, Translation(1, 2, 3));

    const Graph graph = Produce(rig);

    EXPECT_THAT(OverridesOf(graph), ElementsAre("Frame:1/Clamp:1/Bolt:2 at (1, 2, 3)"));
    EXPECT_THAT(OverridesOf(graph, graph.Find<KVX::IAssembly>("Frame")), ElementsAre("Clamp:2/Plate:1 at (0, 0, 7)"));
    // The move of the left clamp has a path of one step, so it goes into the instance's own
    // transform, whose element (0, 3) is the shift along x, and not into a path.
    EXPECT_EQ(graph.Find<KVX::IInstance>("Clamp:1").Transform()->Element(0, 3), -5);
}

TEST_F(OccurrenceOverrides, PathsLeadThroughTheDefinitionsOfOverriddenOccurrences) {
    const Occurrence third = frame.Add(clamp);
    frame.OverrideBody({left, inPlate}, plate.Body(0), Box({1, 1, 1}));
    // Unlike a part with a single body, the plate keeps its second one here, so the third clamp
    // does get definitions of its own. Its first body is gone, and the Hide on it below gives no
    // entry, while the left clamp's replaced body still has one.
    frame.OverrideBody({third, inPlate}, plate.Body(0), nullptr);
    for (const Occurrence outer : {left, right, third}) view.Hide({{outer, inPlate}, plate.Body(0).Node()});
    view.HidePattern({third}, bolts).Colour({{third, inPlate}, plate.Body(1).Node()}, Red(frame));
    frame.Move(L"Open", {right, inPlate}, Translation(0, 0, 7));

    const Graph graph = Produce(frame);

    EXPECT_THAT(graph.Labels<KVX::IAssembly>(), ElementsAre("Frame", "Clamp", "Clamp_1", "Clamp_2"));
    EXPECT_THAT(
        OverridesOf(graph),
        UnorderedElementsAre("Clamp:1/Plate:1/Solid1 hidden", "Clamp:2/Plate:1/Solid1 hidden", "Clamp:3/Bolt:1 hidden",
                             "Clamp:3/Bolt:2 hidden", "Clamp:3/Plate:1/Solid2 red", "Clamp:2/Plate:1 at (0, 0, 7)"));
}

}  // namespace
