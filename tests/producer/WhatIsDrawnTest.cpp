/*
 * Builds small documents, produces graphs from them and checks the lists of DrawnObject that
 * WhatIsDrawn reads from those graphs. The first test sets one geometry mode against others, so it
 * needs no expected values of its own. The second spells out how replaced bodies and their
 * replacements must look, and the last two hand a view to WhatIsDrawn and check what that view
 * shows, hides or paints. Each round builds in a fresh Host, declared before the document so that
 * it outlives it.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "builders/AnnotationBuilder.h"
#include "builders/DesignViewBuilder.h"
#include "builders/SemanticAnnotations.h"
#include "builders/Shapes.h"
#include "builders/WorkFeatures.h"
#include "kvx/api/IView.h"
#include "structure/assembly/AssemblyReading.h"
#include "support/DrawnObjects.h"

// What a consumer finally draws, read through the whole graph: roads that should agree are compared drawing by drawing.

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;
using enum SourceGeometryOptionsEnum;

const std::string kRed = "#ff0000";
const std::string kGreen = "#00ff00";
const std::string kBlue = "#0000ff";

/// Small assemblies whose bodies an assembly changes, each in a host of its own.
struct Document {
    std::string name;
    // Builds into the given host and returns the document to produce from, which is the outermost
    // assembly where there are several.
    std::function<FWxSceneDoc&(Host&)> build;
};

// The first test runs each entry with and without kUnderAssembly. A new entry has to draw at least
// one mesh, or the test's assertion stops it.
const Document kChangedBodies[] = {
    {"a view of the frame hides one bead and colours the welds",
     [](Host& host) -> FWxSceneDoc& {
         auto& stand = host.NewAssembly(LR"(C:\work\Stand.vka)");
         stand.AddWeldBead(Box({4, 1, 1}));
         // Lies 5 along y from the first bead, so that the two boxes differ and the drawing tells
         // which bead is hidden.
         const BodyBuilder second = stand.AddWeldBead(Box({4, 1, 1}, {0, 5, 0}));
         auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
         const Occurrence placed = frame.Add(stand, Translation(10, 0, 0));
         // A target is a path of occurrences that begins in the view's own assembly, with an
         // optional node at its end. {placed, stand.Welds()} means all the welds of that
         // occurrence; with second.Node() it means one bead.
         DesignViewBuilder(frame, L"Master")
             .Hide({{placed, stand.Welds()}, second.Node()})
             .Colour({{placed, stand.Welds()}}, Green(frame));
         return frame.Document();
     }},
    {"the weldment's own view hides one bead",
     [](Host& host) -> FWxSceneDoc& {
         auto& stand = host.NewAssembly(LR"(C:\work\Stand.vka)");
         const BodyBuilder first = stand.AddWeldBead(Box({4, 1, 1}));
         stand.AddWeldBead(Box({4, 1, 1}, {0, 5, 0}));
         // Seen from the weldment itself, the path needs no occurrence of the weldment and begins
         // with its welds.
         DesignViewBuilder(stand, L"Master").Hide({{stand.Welds()}, first.Node()});
         return stand.Document();
     }},
    {"the frame's view shows the welds that the weldment's view hides",
     [](Host& host) -> FWxSceneDoc& {
         auto& stand = host.NewAssembly(LR"(C:\work\Stand.vka)");
         stand.AddWeldBead(Box({4, 1, 1}));
         DesignViewBuilder(stand, L"Master").Hide({{stand.Welds()}});
         auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
         const Occurrence placed = frame.Add(stand);
         // Both views are named Master but belong to different documents; the outer one speaks of
         // the same welds through the occurrence that it placed.
         DesignViewBuilder(frame, L"Master").Show({{placed, stand.Welds()}});
         return frame.Document();
     }},
    {"three assemblies cut one plate in turn",
     [](Host& host) -> FWxSceneDoc& {
         auto& plate = host.NewPart(LR"(C:\work\Plate.vkp)").AddBox({4, 2, 1});
         auto& clamp = host.NewAssembly(LR"(C:\work\Clamp.vka)");
         auto& vice = host.NewAssembly(LR"(C:\work\Vice.vka)");
         auto& bench = host.NewAssembly(LR"(C:\work\Bench.vka)");
         // The plate is 4 long; the clamp cuts it to 3, the vice to 2 and the bench to 1. Each
         // override names the same original body, and its path grows by one occurrence at the
         // front, because it starts in the assembly that does the cutting.
         const Occurrence inClamp = clamp.Add(plate);
         clamp.OverrideBody({inClamp}, plate.Body(0), Box({3, 2, 1}));
         const Occurrence inVice = vice.Add(clamp);
         vice.OverrideBody({inVice, inClamp}, plate.Body(0), Box({2, 2, 1}));
         bench.OverrideBody({bench.Add(vice), inVice, inClamp}, plate.Body(0), Box({1, 2, 1}));
         return bench.Document();
     }},
    {"the frame machines a bead",
     [](Host& host) -> FWxSceneDoc& {
         auto& stand = host.NewAssembly(LR"(C:\work\Stand.vka)");
         const BodyBuilder bead = stand.AddWeldBead(Box({4, 1, 1}));
         auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
         // Shortens the bead from 4 to 2. The path passes through the welds, as a bead lies
         // beneath them and not directly beneath the occurrence.
         frame.OverrideBody({frame.Add(stand), stand.Welds()}, bead, Box({2, 1, 1}));
         return frame.Document();
     }},
    {"the frame's view colours an occurrence whose plate it cuts and whose top face is red",
     [](Host& host) -> FWxSceneDoc& {
         auto& plate = host.NewPart(LR"(C:\work\Plate.vkp)").AddBox({4, 2, 1});
         plate.Body(0).FaceColour(1, Red(plate));
         auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
         const Occurrence placed = frame.Add(plate);
         // The cut body is a separate box, 10 along x from the plate, so it has to be given its
         // own red face; the face colour set on the plate is not part of it. OverrideBody takes
         // over its ownership.
         std::unique_ptr<BODY> cut = Box({3, 3, 3}, {10, 0, 0});
         cut->Face(1).SetAppearance(Red(plate));
         frame.OverrideBody({placed}, plate.Body(0), std::move(cut));
         // Green on the occurrence meets red on a face, in the plate as well as in the cut body,
         // so both forms must settle the conflict alike.
         DesignViewBuilder(frame, L"Master").Colour({{placed}}, Green(frame));
         return frame.Document();
     }},
    {"a weld bead with a blue face in a red weld style",
     [](Host& host) -> FWxSceneDoc& {
         auto& stand = host.NewAssembly(LR"(C:\work\Stand.vka)");
         // Red comes from the weldment's document and blue from one face of the bead. The root is
         // the frame, which has no weld style set here, so the red must be found in the inner
         // document.
         stand.Document().SetWeldRenderingStyle(Red(stand));
         stand.AddWeldBead(Box({4, 1, 1})).FaceColour(1, Blue(stand));
         auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
         frame.Add(stand);
         return frame.Document();
     }},
};

/// The mesh drawn at the B-rep's place, or null. A weld bead's mesh in a part of beads shows it as it was before the
/// assembly machined it, so not every B-rep has one.
const DrawnObject* MeshBeside(const std::vector<DrawnObject>& drawn, const DrawnObject& brep) {
    // Takes the first mesh that agrees in path and box. The path alone would not do, since a
    // replaced body and its replacement can share one. The result points into `drawn` and is valid
    // only as long as that vector is unchanged.
    const auto mesh = std::ranges::find_if(drawn, [&](const DrawnObject& object) {
        return object.kind == "mesh" && object.path == brep.path && object.box == brep.box;
    });
    return mesh != drawn.end() ? &*mesh : nullptr;
}

TEST(WhatIsDrawn, ModeFourDrawsAsMeshesWhatModeTwoDrawsAndItsBrepsAsModeOneDoes) {
    for (const Document& document : kChangedBodies) {
        for (const auto& on : {std::vector<Settings::Setter>{}, std::vector{kUnderAssembly}}) {
            SCOPED_TRACE(document.name + (on.empty() ? "" : ", under the assembly"));
            Host host;
            FWxSceneDoc& root = document.build(host);
            // Produces afresh for each mode from the same document, so the lists differ by the
            // mode alone.
            const auto drawn = [&](SourceGeometryOptionsEnum geometry) {
                return WhatIsDrawn(Produce(root, {.geometry = geometry, .on = on}));
            };
            const std::vector<DrawnObject> both = drawn(kBrepsAndBodyMeshes);
            // Two empty lists would compare equal below and prove nothing. A failure here leaves
            // the whole test, so the documents after it are not tried.
            ASSERT_THAT(OfKind(both, "mesh"), testing::Not(IsEmpty()));

            // The list on the right is not filtered by kind: mode two must draw meshes and nothing
            // else. The next line does filter, so it compares the B-reps and leaves other kinds
            // aside.
            EXPECT_EQ(OfKind(both, "mesh"), drawn(kBodyMeshes));
            EXPECT_EQ(OfKind(both, "brep"), OfKind(drawn(kBreps), "brep"));
            // A body looks the same in both forms.
            for (const DrawnObject& brep : OfKind(both, "brep")) {
                // The pointer leads into `both`, not into the temporary list that the loop walks.
                if (const DrawnObject* mesh = MeshBeside(both, brep)) {
                    EXPECT_EQ(mesh->colours, brep.colours) << brep;
                }
            }
        }
    }
}

}  // namespace

namespace {

/// "(0, 0, 0) to (4, 2, 1) shown #00ff00" for each object of the kind.
std::vector<std::string> Looks(const std::vector<DrawnObject>& drawn, const std::string& kind) {
    std::vector<std::string> looks;
    for (const DrawnObject& object : OfKind(drawn, kind)) {
        std::string text = object.box + (object.shown ? " shown" : " hidden");
        // An object can carry several colours, and each adds a word. An empty one is written as
        // "-" so that it still counts in the comparison.
        for (const std::string& colour : object.colours) text += ' ' + (colour.empty() ? "-" : colour);
        looks.push_back(text);
    }
    return looks;
}

/// A plate whose only body its frame replaces by a box elsewhere. Where a clamp stands between them, the clamp replaces
/// it and the frame places the clamp.
struct ReplacedPlate {
    explicit ReplacedPlate(Host& host, bool clamped = false)
        : plate(host.NewPart(LR"(C:\work\Plate.vkp)").AddBox({4, 2, 1})),
          frame(host.NewAssembly(LR"(C:\work\Frame.vka)")) {
        // Both branches are lvalues, so `holder` refers to the clamp or the frame itself and
        // copies neither. `frame` can be used here because the member initialisers have already
        // run.
        AssemblyBuilder& holder = clamped ? host.NewAssembly(LR"(C:\work\Clamp.vka)") : frame;
        const Occurrence inner = holder.Add(plate);
        // The plate spans (0, 0, 0) to (4, 2, 1) and the replacement (10, 0, 0) to (13, 3, 3). The
        // boxes do not meet, so the box in a line of text tells which of the two it is.
        holder.OverrideBody({inner}, plate.Body(0), Box({3, 3, 3}, {10, 0, 0}));
        // Without a clamp the frame is the holder, and `inner` is already its occurrence; adding
        // the holder would then put the frame into itself.
        placed = clamped ? frame.Add(holder) : inner;
        toPlate = clamped ? RDxOccurrencePath{placed, inner} : RDxOccurrencePath{placed};
    }

    PartBuilder& plate;
    AssemblyBuilder& frame;
    Occurrence placed;  ///< In the frame.
    // Leads from the frame to the plate, in two steps with a clamp and in one without, so a view
    // of the frame can use it in both cases.
    RDxOccurrencePath toPlate;
};

TEST(WhatIsDrawn, AReplacedBodyStaysHiddenAndItsReplacementLooksAsItsOccurrenceDoes) {
    // `breps` lists the expected B-reps in drawing order. The replacement must come last, because
    // the check of the meshes looks for the last entry.
    const struct {
        std::string name;
        std::function<FWxSceneDoc&(Host&)> build;
        std::vector<std::string> breps;
    } cases[] = {
        {"a view shows the replaced body",
         [](Host& host) -> FWxSceneDoc& {
             // The view names the replaced body outright and still may not bring it back, or it
             // would be drawn together with its replacement.
             const ReplacedPlate replaced(host);
             DesignViewBuilder(replaced.frame, L"Master").Show({{replaced.placed}, replaced.plate.Body(0).Node()});
             return replaced.frame.Document();
         },
         {"(0, 0, 0) to (4, 2, 1) hidden -", "(10, 0, 0) to (13, 3, 3) shown -"}},
        {"the root shows a body that an inner assembly replaced",
         [](Host& host) -> FWxSceneDoc& {
             // The view sits in the frame and the replacement was made in the clamp, so the word
             // to show the body comes from outside the assembly that replaced it.
             const ReplacedPlate clamped(host, /*clamped=*/true);
             DesignViewBuilder(clamped.frame, L"Master").Show({clamped.toPlate, clamped.plate.Body(0).Node()});
             return clamped.frame.Document();
         },
         {"(0, 0, 0) to (4, 2, 1) hidden -", "(10, 0, 0) to (13, 3, 3) shown -"}},
        // What an inner assembly put in the place of a body takes the root's word on that body and its occurrence, as
        // the root's own replacement does.
        {"the root's view hides an occurrence whose body an inner assembly replaced",
         [](Host& host) -> FWxSceneDoc& {
             const ReplacedPlate clamped(host, /*clamped=*/true);
             DesignViewBuilder(clamped.frame, L"Master").Hide({clamped.toPlate});
             return clamped.frame.Document();
         },
         {"(0, 0, 0) to (4, 2, 1) hidden -", "(10, 0, 0) to (13, 3, 3) hidden -"}},
        {"the root's view colours that occurrence",
         [](Host& host) -> FWxSceneDoc& {
             // The colour reaches both bodies, but it does not make the replaced one visible.
             const ReplacedPlate clamped(host, /*clamped=*/true);
             DesignViewBuilder(clamped.frame, L"Master").Colour({clamped.toPlate}, Green(clamped.frame));
             return clamped.frame.Document();
         },
         {"(0, 0, 0) to (4, 2, 1) hidden #00ff00", "(10, 0, 0) to (13, 3, 3) shown #00ff00"}},
        {"the root's view hides and colours the body that an inner assembly replaced",
         [](Host& host) -> FWxSceneDoc& {
             const ReplacedPlate clamped(host, /*clamped=*/true);
             // Names the original body, yet both words are expected on the replacement too: it
             // turns green and hidden.
             const ViewTarget body(clamped.toPlate, clamped.plate.Body(0).Node());
             DesignViewBuilder(clamped.frame, L"Master").Colour(body, Green(clamped.frame)).Hide(body);
             return clamped.frame.Document();
         },
         {"(0, 0, 0) to (4, 2, 1) hidden #00ff00", "(10, 0, 0) to (13, 3, 3) hidden #00ff00"}},
        {"the occurrence is hidden by its own switch",
         [](Host& host) -> FWxSceneDoc& {
             const ReplacedPlate replaced(host);
             // Uses the occurrence's own flag with no view in the document, unlike the next case,
             // which reaches the same look through a view.
             replaced.placed->SetVisible(false);
             return replaced.frame.Document();
         },
         {"(0, 0, 0) to (4, 2, 1) hidden -", "(10, 0, 0) to (13, 3, 3) hidden -"}},
        {"the assembly's view hides the occurrence",
         [](Host& host) -> FWxSceneDoc& {
             const ReplacedPlate replaced(host);
             DesignViewBuilder(replaced.frame, L"Master").Hide({{replaced.placed}});
             return replaced.frame.Document();
         },
         {"(0, 0, 0) to (4, 2, 1) hidden -", "(10, 0, 0) to (13, 3, 3) hidden -"}},
        {"the weldment's own view colours its welds",
         [](Host& host) -> FWxSceneDoc& {
             // Nothing is replaced here, so one bead is all that is expected. The frame has no
             // view of its own, and the colour must come through from the view of the weldment
             // inside it.
             auto& stand = host.NewAssembly(LR"(C:\work\Stand.vka)");
             stand.AddWeldBead(Box({4, 1, 1}));
             DesignViewBuilder(stand, L"Master").Colour({{stand.Welds()}}, Green(stand));
             auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
             frame.Add(stand);
             return frame.Document();
         },
         {"(0, 0, 0) to (4, 1, 1) shown #00ff00"}},
    };
    for (const auto& expected : cases) {
        // Both modes deliver B-reps, which the expected lists describe; kBodyMeshes would leave
        // them empty.
        for (const auto geometry : {kBreps, kBrepsAndBodyMeshes}) {
            SCOPED_TRACE(expected.name + ", mode " + std::to_string(static_cast<int>(geometry)));
            Host host;
            FWxSceneDoc& root = expected.build(host);
            const std::vector<DrawnObject> drawn =
                WhatIsDrawn(Produce(root, {.geometry = geometry, .on = {kUnderAssembly}}));
            EXPECT_EQ(Looks(drawn, "brep"), expected.breps);
            // The mesh beside the last of them looks as it does.
            if (geometry == kBrepsAndBodyMeshes) {
                // Looks for the replacement's line among the meshes and says nothing about other
                // meshes, such as one for the replaced body.
                EXPECT_THAT(Looks(drawn, "mesh"), testing::Contains(expected.breps.back()));
            }
        }
    }
}

}  // namespace

namespace {

TEST(WhatIsDrawn, AViewDrawsWhatTheHostShowsWithThatViewActive) {
    // `Part` says how the part stands before a view has its say, `View` what the view under test
    // does. Each combination is tried with each kind of object in both geometry modes.
    enum class Part { kHiddenByItsFlag, kHiddenByTheMasterView, kShown };
    enum class View { kColoursOne, kColoursThePart, kShowsThePart, kHidesThePart, kShowsOne };
    // Pairs of kind and label. Two entries share the kind "brep", so the label tells the solid
    // from the surface body; the callout's label is not compared.
    const std::vector<std::pair<std::string, std::string>> kinds{
        {"brep", "Solid1"}, {"brep", "Skin body"}, {"work-plane", "Flat"}, {"callout", ""}};

    for (const Part state : {Part::kHiddenByItsFlag, Part::kHiddenByTheMasterView, Part::kShown}) {
        for (const auto& [kind, label] : kinds) {
            Host host;
            PartBuilder& part = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({4, 3, 2});
            const BodyBuilder skin = part.AddSurfaceFeature(L"Skin", L"Skin body", Sheet(1, 1));
            const RSeRef<RDxPlane> plane = AddWorkPlane(part, L"Flat", {0, 0, 3}, {0, 0, 1});
            const AnnotationBuilder note = AddAnnotation(part, DUx3daType::kNote);
            note.Draw().Line({0, -1, 0}, {1, -1, 0});
            const RSeRef<RDxNode> whole = part.Document().GetComponent();
            // The single object that the views address. The part holds all four kinds in every
            // round, and only this choice changes.
            const ViewTarget one = kind == "work-plane" ? ViewTarget(plane)
                                   : kind == "callout"  ? ViewTarget(note.Annotation())
                                   : label == "Solid1"  ? ViewTarget(part.Body(0).Node())
                                                        : ViewTarget(skin.Node());
            if (state == Part::kHiddenByItsFlag) whole->SetVisible(false);
            if (state == Part::kHiddenByTheMasterView) DesignViewBuilder(part, L"Master").Hide(whole);
            // Each view says one thing, about either the single object or the whole part, so a
            // wrong result points to one cause.
            const std::pair<View, RSeRef<FWxDesignView>> views[] = {
                {View::kColoursOne, DesignViewBuilder(part, L"Colours one").Colour(one, Red(part)).View()},
                {View::kColoursThePart, DesignViewBuilder(part, L"Colours the part").Colour(whole, Red(part)).View()},
                {View::kShowsThePart, DesignViewBuilder(part, L"Shows the part").Show(whole).View()},
                {View::kHidesThePart, DesignViewBuilder(part, L"Hides the part").Hide(whole).View()},
                {View::kShowsOne, DesignViewBuilder(part, L"Shows one").Show(one).View()},
            };

            for (const auto geometry : {kBreps, kBrepsAndBodyMeshes}) {
                const Graph graph =
                    Produce(part, {.geometry = geometry, .filter = {.pmiAndViews = true, .workPlanes = true}});
                for (const auto& [view, designView] : views) {
                    SCOPED_TRACE(testing::Message() << "part " << static_cast<int>(state) << ", " << kind << " \""
                                                    << label << "\", mode " << static_cast<int>(geometry) << ", view "
                                                    << KVX::UTF8String(designView->GetName()).Str());
                    // A view's word on the part decides first. Otherwise the part's own flag does,
                    // and hiding in the master view does not carry over: with
                    // kHiddenByTheMasterView, kColoursOne expects shown. With kHiddenByItsFlag,
                    // kShowsOne expects hidden, since showing one object does not lift the hidden
                    // part above it.
                    const bool partShown =
                        view == View::kShowsThePart || (view != View::kHidesThePart && state != Part::kHiddenByItsFlag);
                    const std::vector<DrawnObject> drawn =
                        WhatIsDrawn(graph, &graph.Find<KVX::IView>(KVX::UTF16String(designView->GetName())));
                    const auto object = std::ranges::find_if(drawn, [&](const DrawnObject& candidate) {
                        return candidate.kind == kind && (kind == "callout" || candidate.label == label);
                    });
                    if (object == drawn.end()) {
                        // A callout that the master view hides is not delivered.
                        EXPECT_TRUE(kind == "callout" && state != Part::kShown);
                        // The checks below dereference `object`, which is the end iterator here.
                        continue;
                    }
                    EXPECT_EQ(object->shown, partShown) << *object;
                    // The view's colour covers the object's own, wherever the view sets it.
                    const bool coloured = view == View::kColoursOne || view == View::kColoursThePart;
                    // Holds in both directions: red must be the sole colour when the view paints,
                    // and must not be so when the view only shows or hides.
                    EXPECT_EQ(object->colours == std::vector{kRed}, coloured) << *object;
                }
            }
        }
    }
}

}  // namespace

namespace {

/// "shown", "hidden" or "shown #ff0000" for each element of the callouts, in order.
std::vector<std::string> ElementLooks(const std::vector<DrawnObject>& drawn) {
    std::vector<std::string> looks;
    for (const DrawnObject& element : OfKind(drawn, "element")) {
        std::string text = element.shown ? "shown" : "hidden";
        for (const std::string& colour : element.colours) {
            // Empty colours are left out here, whereas Looks writes them as "-".
            if (!colour.empty()) text += ' ' + colour;
        }
        looks.push_back(text);
    }
    return looks;
}

TEST(WhatIsDrawn, AViewsWordOnWhatATextOrAnAbsorbingAnnotationDrawsReachesThoseLines) {
    Host host;
    PartBuilder& part = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({4, 3, 2});
    // A text with a line of its own and a note within it; a note that absorbs a dimension.
    const AnnotationBuilder text = AddAnnotation<UCx3daTextNode>(part);
    // The four lines lie at heights 1 to 4, so no two of them coincide.
    text.Draw().Line({0, 0, 1}, {1, 0, 1});
    // The third argument places the note beneath the text's node, which makes it part of the
    // text's callout.
    const AnnotationBuilder within = AddAnnotation(part, DUx3daType::kNote, text.Node());
    within.Draw().Line({0, 0, 2}, {1, 0, 2});
    const AnnotationBuilder dimension = AddDiameterDimension(part, 1).Absorbed();
    dimension.Draw().Line({0, 0, 4}, {1, 0, 4});
    const AnnotationBuilder absorbing = AddAnnotation(part, DUx3daType::kNote);
    // On ties the note to the dimension, which is marked as absorbed; the dimension's line is then
    // drawn by this note's callout.
    absorbing.On(dimension).Draw().Line({0, 0, 3}, {1, 0, 3});
    const RSeRef<FWxRenderingStyle> red = Red(part);
    // Each view addresses one annotation. None addresses the absorbing note, so its own line, the
    // third, stays as it is in every case.
    DesignViewBuilder(part, L"Within hidden").Hide(within.Annotation());
    DesignViewBuilder(part, L"Within painted").Colour(within.Annotation(), red);
    DesignViewBuilder(part, L"Text hidden").Hide(text.Annotation());
    DesignViewBuilder(part, L"Absorbed hidden").Hide(dimension.Annotation());
    DesignViewBuilder(part, L"Absorbed painted").Colour(dimension.Annotation(), red);

    const Graph graph = Produce(part, {.filter = {.pmiAndViews = true}});

    // The text's callout draws its own line and that of the note within it; the absorbing note's, its own and the
    // dimension's. Lines are black unless a view paints them.
    const std::string kLine = "shown #000000";
    // Hiding the text takes the note within it along, so the first two lines go; hiding the inner
    // note leaves the text's own line shown. A word on the absorbed dimension changes the fourth
    // line and not the third.
    const std::pair<KVX::UTF16String, std::vector<std::string>> cases[] = {
        {u"Within hidden", {kLine, "hidden #000000", kLine, kLine}},
        {u"Within painted", {kLine, "shown #ff0000", kLine, kLine}},
        {u"Text hidden", {"hidden #000000", "hidden #000000", kLine, kLine}},
        {u"Absorbed hidden", {kLine, kLine, kLine, "hidden #000000"}},
        {u"Absorbed painted", {kLine, kLine, kLine, "shown #ff0000"}},
    };
    // Read without a view, the four lines are shown in black, so the views made above have no
    // effect unless one is asked for.
    EXPECT_THAT(ElementLooks(WhatIsDrawn(graph)), ElementsAre(kLine, kLine, kLine, kLine));
    for (const auto& [view, looks] : cases) {
        EXPECT_EQ(ElementLooks(WhatIsDrawn(graph, &graph.Find<KVX::IView>(view))), looks)
            << KVX::UTF8String(view).Str();
    }
}

}  // namespace
