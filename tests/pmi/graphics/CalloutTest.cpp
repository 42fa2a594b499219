/*
 * Builds small annotated parts through sample builders, runs the producer on them and compares the
 * resulting callouts with expected ids, points, styles and views. A test first fills the part with
 * annotations and their display lists, then calls Produce for a complete graph, or opens a
 * Production to load and dispose of single entities step by step. Most expectations rest on order:
 * element numbers start again in each callout, while curve and mesh numbers run on through the
 * part, so adding or moving a builder call shifts the ids expected further down. Distinct
 * coordinates, often the height z, tell which source line ended up where.
 */
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/Placements.h"
#include "builders/SemanticAnnotations.h"
#include "host/document/FWxDesignViewManager.h"
#include "host/scene/SMxDisplayListShapes.h"
#include "host/scene/SMxDisplayListText.h"
#include "host/scene/SMxSVxClientContext.h"
#include "host/scene/SMxSceneManager.h"
#include "kvx/api/ICurve.h"
#include "kvx/api/IView.h"
#include "pmi/AnnotatedPart.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/CurveReading.h"
#include "support/MeshMeasures.h"

namespace {

using KVX::IAnnotationCallout;
using KVX::IAnnotationCalloutElement;
using samples::Rotation;
using samples::Translation;
using ::testing::ElementsAre;
using ::testing::Pair;
using Points = std::vector<OxGePoint3d>;

constexpr OxGeVector3d kX{1, 0, 0};
constexpr OxGeVector3d kY{0, 1, 0};
constexpr OxGeVector3d kZ{0, 0, 1};
constexpr GRxColor kRed{1, 0, 0, 1};

// Keeps the order in which the graph yields the curves, so callers can compare both geometry and
// drawing order. What a curve's points mean depends on its kind: a line gives its ends, an arc its
// start, centre and end.
std::vector<Points> CurvesOf(const Graph& graph) {
    std::vector<Points> curves;
    for (const auto* curve : graph.All<KVX::ICurve>()) curves.push_back(DefiningPoints(*curve->CurveData()));
    return curves;
}

OxGePoint3d VertexOf(const KVX::IPolygonMesh& mesh, std::uint32_t index) {
    const auto vertex = mesh.VertexAt(index);
    return {vertex.x, vertex.y, vertex.z};
}

// Fixture whose builders write straight into the inherited part_, so the order of the statements
// in a test is the order in which its annotations and drawings come into being. The helpers reduce
// a produced graph to plain values that can be compared as a whole.
class Callouts : public AnnotatedPart {
protected:
    /// Draws a line that touches no text.
    static samples::DisplayListBuilder Stroke(const samples::DisplayListBuilder& list) {
        // At y = -1 the line lies below the sample texts, which stand on y = 0, so it is never cut
        // and always yields exactly one curve.
        return list.Line({0, -1, 0}, {1, -1, 0});
    }

    /// The ids below all elements, element after element.
    static Names Graphics(const Graph& graph) {
        // An element without children adds nothing here, so a test that cares about empty elements
        // has to look at the elements themselves.
        Names ids;
        for (const auto* element : graph.All<IAnnotationCalloutElement>()) {
            for (const std::string& id : LocalIds(graph.Children(*element))) ids.push_back(id);
        }
        return ids;
    }

    RSeRef<RDxPlane> Plane(const OxGePoint3d& origin) {
        // The axes Y and Z give a plane with normal X. A turn by 90 degrees about Z therefore
        // changes both the normal and the first axis, which makes a lost rotation visible.
        return part_.Document().NewNode<RDxPlane>(OxGePlane(origin, kY, kZ));
    }

    /// For each callout, the height of each of its lines, element after element.
    static std::vector<std::pair<std::string, std::vector<double>>> Heights(const Graph& graph) {
        std::vector<std::pair<std::string, std::vector<double>>> heights;
        for (const auto* callout : graph.All<IAnnotationCallout>()) {
            // The reference into the vector stays valid because the next entry is added only after
            // the loops below have finished with this one.
            auto& lines = heights.emplace_back(Local(callout->Id()), std::vector<double>()).second;
            for (const auto* element : graph.Children(*callout)) {
                for (const auto* curve : graph.Children(*element)) {
                    const auto* read = dynamic_cast<const KVX::ICurve*>(curve);
                    // Meshes fail the cast and are skipped. The z of the first point stands for
                    // the whole line, which holds because the lines drawn by At are level.
                    if (read != nullptr) lines.push_back(DefiningPoints(*read->CurveData()).at(0).z);
                }
            }
        }
        return heights;
    }

    /// A line at that height, which touches no other.
    static samples::AnnotationBuilder At(const samples::AnnotationBuilder& annotation, double height) {
        // The line goes into the annotation's own list; the builder is returned so that a caller
        // can chain On or Hide after it.
        annotation.Draw().Line({0, 0, height}, {1, 0, height});
        return annotation;
    }

    samples::AnnotationBuilder AbsorbedDimension(double height) {
        return At(samples::AddDiameterDimension(part_, 1).Absorbed(), height);
    }

    static std::string PlaneOf(IAnnotationCallout& callout) {
        KVX::UTF8String id;
        // The id is read only when the call reports success; "none" cannot be mistaken for a
        // plane's id, as those contain the callout's name.
        return callout.AnnotationPlaneId(id) ? Local(id) : "none";
    }
};

TEST_F(Callouts, EveryKindOfShapeBecomesACurveWhereItsListPutsIt) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // All shapes share the shift by 5 in z, so a shape that missed its list's transform would show
    // z = 0. The last two entries, a mesh without points and a bare item, must leave no curve and
    // not disturb the ones before them.
    Add()
        .Draw()
        .Transform(Translation(0, 0, 5))
        .Line({1, 0, 0}, {2, 0, 0})
        .Add<SMxDisplayListArc>(OxGeCircArc3d({}, kZ, kX, 2, 0, kQuarter))
        .Add<SMxDisplayListEllipArc>(OxGeEllipArc3d({}, kX, kY, 3, 1, 0, kQuarter))
        .Add<SMxDisplayListCircle>(OxGeCircArc3d({1, 1, 0}, kZ, kX, 1))
        .Add<SMxDisplayListEllipse>(OxGeEllipArc3d({}, kY, -kX, 4, 2))
        .Add<SMxDisplayListPolyLine>(Points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})
        .Add<SMxDisplayListMesh>(RSeVector<GRxPoint3f>{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}})
        .Add<SMxDisplayListMesh>(RSeVector<GRxPoint3f>{})
        .Add<SMxDisplayListItem>();
    // The part's unit affects only how lengths are displayed: the curve data below stays in
    // centimetres and the numbers are not converted.
    part_.SetLengthUnit(RDxUnitSimple::EType::kInch);

    const Graph graph = Produce(part_, WithPmi());

    // Seven curves come from nine entries. Arcs read as start, centre and end, so the quarter
    // circle of radius 2 gives (2,0), (0,0), (0,2). Full circles and ellipses repeat their start
    // point; the ellipse starts at y = 4 because its major axis is Y. The triangle mesh becomes an
    // outline closed by repeating its first corner.
    EXPECT_THAT(CurvesOf(graph),
                ElementsAre(Points{{1, 0, 5}, {2, 0, 5}}, Points{{2, 0, 5}, {0, 0, 5}, {0, 2, 5}},
                            Points{{3, 0, 5}, {0, 0, 5}, {0, 1, 5}}, Points{{2, 1, 5}, {1, 1, 5}, {2, 1, 5}},
                            Points{{0, 4, 5}, {0, 0, 5}, {0, 4, 5}}, Points{{0, 0, 5}, {1, 0, 5}, {1, 1, 5}},
                            Points{{0, 0, 5}, {2, 0, 5}, {0, 2, 5}, {0, 0, 5}}));
    KVX::UnitTypeEnum unit{};
    graph.All<KVX::ICurve>().front()->LengthUnit(unit);
    EXPECT_EQ(unit, KVX::UnitTypeEnum::kCentimetre);
    graph.All<KVX::ICurve>().front()->DisplayLengthUnit(unit);
    EXPECT_EQ(unit, KVX::UnitTypeEnum::kInch);
}

TEST_F(Callouts, ATextBecomesAMeshUnlessTheHostCannotSetIt) {
    // Only the first text can yield a mesh: the second is a blank, and the third asks for a style
    // number one past the sample style.
    Add()
        .Draw()
        .Transform(Translation(0, 0, 5))
        .Text(L"A B", {1, 2, 0}, kY)
        .Text(L" ")
        .Add<SMxDisplayListText>(L"No style", OxGePoint3d(), kX, samples::kTextStyleNumber + 1);

    const Graph graph = Produce(part_, WithPmi());
    const auto& mesh = graph.Only<KVX::IPolygonMesh>();

    // All three texts get an element, including the two without a mesh, so the element numbers do
    // not depend on whether a text could be set.
    EXPECT_THAT(graph.Labels<IAnnotationCalloutElement>(), ElementsAre("El0", "El1", "El2"));
    EXPECT_EQ(mesh.Label(), u"PolygonMesh0");
    // Four vertices for each of the two visible letters; the blank between them has none.
    ASSERT_EQ(mesh.VertexCount(), 8);
    EXPECT_EQ(VertexOf(mesh, 0), OxGePoint3d(1, 2, 5));
    // The text runs along +Y, so its upward direction is -X. The last vertex lies 0.5 along the
    // text, from y = 2 to 2.5, and 0.35 up, from x = 1 to 0.65.
    EXPECT_EQ(VertexOf(mesh, 7), OxGePoint3d(1 - 0.35, 2.5, 5));
    EXPECT_NEAR(Measure(mesh).area, 2 * 0.2 * 0.35, 1e-9);
}

TEST_F(Callouts, ALineAcrossATextThatTheHostCannotPlaceIsDrawnWhole) {
    // A text whose direction has length 0 has a frame without inverse, so the host cannot clip the lines around it.
    Add().Draw().Text(L"AB", {0, 0, 0}, OxGeVector3d{0, 0, 0}).Line({-1, 0.1, 0}, {2, 0.1, 0});
    // The counterpart with an ordinary placement: "AB" covers x from 0 to 0.5, so the same line is
    // cut into a piece from -1 to 0 and one from 0.5 to 2.
    Add().Draw().Text(L"AB").Line({-1, 0.1, 0}, {2, 0.1, 0});

    const Graph graph = Produce(part_, WithPmi());

    EXPECT_THAT(CurvesOf(graph), ElementsAre(Points{{-1, 0.1, 0}, {2, 0.1, 0}}, Points{{-1, 0.1, 0}, {0, 0.1, 0}},
                                             Points{{0.5, 0.1, 0}, {2, 0.1, 0}}));
}

// Curves are grouped by colour in the order in which the colours first occur among the lines, so
// red comes before black here although black belongs to the outer list.
TEST_F(Callouts, TextsComeFirstThenOneElementPerStyleAndNumbersRunOnThroughThePart) {
    const auto list = Add().Draw();
    Stroke(list.Nested().Colour(kRed));
    Stroke(list).Text(L"A").Add<DUxDisplayListHotPoint>();
    // The inner nested list sets no colour itself, so its line and text B take red from the list
    // around it. The line joins the first red one in El2.
    Stroke(list.Nested().Colour(kRed).Nested()).Text(L"B");
    // A hot point and an empty nested list draw nothing, and the next annotation has no list
    // content at all. Both still use up a number, which is why the following callout is note4.
    Add().Draw().Add<DUxDisplayListHotPoint>().Nested();
    Add();
    Stroke(Add().Draw()).Text(L"C");

    const Graph graph = Produce(part_, WithPmi());

    EXPECT_THAT(Graphics(graph), ElementsAre(R"(note1\El0\PolygonMesh0)", R"(note1\El1\PolygonMesh1)",
                                             R"(note1\El2\Curve0)", R"(note1\El2\Curve1)", R"(note1\El3\Curve2)",
                                             R"(note4\El0\PolygonMesh2)", R"(note4\El1\Curve3)"));
    const KVX::IdSet black{"0.000000,0.000000,0.000000,1.000000"};
    const KVX::IdSet red{"1.000000,0.000000,0.000000,1.000000"};
    std::vector<KVX::IdSet> styles;
    for (const auto* element : graph.All<IAnnotationCalloutElement>()) styles.push_back(element->Styles());
    // Six styles mean six elements: four in note1, two in note4, and none for the two annotations
    // without graphics.
    EXPECT_THAT(styles, ElementsAre(black, red, red, black, black, black));
}

// Each source line has its own z, so the expected points show which annotation a curve came from
// and that none is drawn twice.
TEST_F(Callouts, ATextNodeDrawsItsOwnListClippedThenAllWithinItThatNoOtherCalloutDraws) {
    const auto text = Add<UCx3daTextNode>();
    // The line crosses the letters at y = 0.1, inside their height of 0.35. In the text's own
    // list, at z = 1, it is cut around them; in the note within the text, at z = 2, it stays
    // whole.
    const auto strikeThrough = [](const samples::AnnotationBuilder& annotation, double z) {
        annotation.Draw().Transform(Translation(0, 0, z)).Colour(kRed).Text(L"AB").Line({-1, 0.1, 0}, {2, 0.1, 0});
    };
    const auto rule = [](const samples::AnnotationBuilder& annotation, double z) {
        annotation.Draw().Line({0, 0, z}, {1, 0, z});
    };
    strikeThrough(text, 1);
    strikeThrough(Add(DUx3daType::kNote, text.Node()), 2);
    // The composite's list holds that of its member, which has a callout of its own, and a line of its own.
    const auto composite = Add<UCx3daCompositeNode>(DUx3daType::kNote, text.Node());
    Stroke(Add(DUx3daType::kWeldSymbol, composite.Node()).Draw());
    rule(composite, 3);
    // Within the composite, another composite's own line has no callout either; its member and a text have one.
    const auto deeper = Add<UCx3daCompositeNode>(DUx3daType::kNote, composite.Node());
    rule(deeper, 6);
    rule(Add(DUx3daType::kNote, deeper.Node()), 8);
    rule(Add<UCx3daTextNode>(DUx3daType::kNote, composite.Node()), 7);
    // Neither a text within the text nor what stands within that has a callout.
    const auto inner = Add<UCx3daTextNode>(DUx3daType::kNote, text.Node());
    rule(inner, 4);
    rule(Add(DUx3daType::kNote, inner.Node()), 5);

    const Graph graph = Produce(part_, WithPmi());

    // The three callouts of their own come first, then note6 for the outer text. In note6, El0 and
    // El1 are its own list, El2 and El3 the note's, El4 the lines of both composites (z = 3 and
    // 6), and El5 and El6 those of the inner text and its note.
    EXPECT_THAT(Graphics(graph), ElementsAre(R"(weld symbol1\El0\Curve0)", R"(note2\El0\Curve1)", R"(note3\El0\Curve2)",
                                             R"(note6\El0\PolygonMesh0)", R"(note6\El1\Curve3)", R"(note6\El1\Curve4)",
                                             R"(note6\El2\PolygonMesh1)", R"(note6\El3\Curve5)", R"(note6\El4\Curve6)",
                                             R"(note6\El4\Curve7)", R"(note6\El5\Curve8)", R"(note6\El6\Curve9)"));
    EXPECT_THAT(CurvesOf(graph),
                ElementsAre(Points{{0, -1, 0}, {1, -1, 0}}, Points{{0, 0, 8}, {1, 0, 8}}, Points{{0, 0, 7}, {1, 0, 7}},
                            Points{{-1, 0.1, 1}, {0, 0.1, 1}}, Points{{0.5, 0.1, 1}, {2, 0.1, 1}},
                            Points{{-1, 0.1, 2}, {2, 0.1, 2}}, Points{{0, 0, 3}, {1, 0, 3}},
                            Points{{0, 0, 6}, {1, 0, 6}}, Points{{0, 0, 4}, {1, 0, 4}}, Points{{0, 0, 5}, {1, 0, 5}}));
    const auto elements = graph.All<IAnnotationCalloutElement>();
    // Index 4 is note6's El1 and index 6 its El3. Both are red, yet they stay separate elements
    // because they come from different annotations; equal styles merge only within one source.
    EXPECT_EQ(elements.at(4)->Styles(), elements.at(6)->Styles());
}

TEST_F(Callouts, ATextDrawsACompositeWithinItAsTheHostHasRedrawnIt) {
    const auto text = Add<UCx3daTextNode>();
    const auto composite = Add<UCx3daCompositeNode>(DUx3daType::kNote, text.Node());
    // This member has a callout of its own, so its line must appear there and not again in the
    // text's callout, although the composite's list holds it too.
    Add(DUx3daType::kWeldSymbol, composite.Node()).Draw().Line({0, 0, 1}, {1, 0, 1});
    // Belongs to the list that the redraw replaces, so height 2 must not occur in the result.
    composite.Draw().Line({0, 0, 2}, {1, 0, 2});
    // The new list holds that of the member, and a new line.
    composite.Redraw().Line({0, 0, 3}, {1, 0, 3});

    const Graph graph = Produce(part_, WithPmi());

    EXPECT_THAT(Graphics(graph), ElementsAre(R"(weld symbol1\El0\Curve0)", R"(note1\El0\Curve1)"));
    EXPECT_THAT(CurvesOf(graph), ElementsAre(Points{{0, 0, 1}, {1, 0, 1}}, Points{{0, 0, 3}, {1, 0, 3}}));
}

TEST_F(Callouts, ACompositeWithinThatCompositeIsDrawnAsRedrawnTooButOneAtTheTopOfTheViewStaysAsItWas) {
    const auto text = Add<UCx3daTextNode>();
    const auto outer = Add<UCx3daCompositeNode>(DUx3daType::kNote, text.Node());
    const auto inner = Add<UCx3daCompositeNode>(DUx3daType::kNote, outer.Node());
    inner.Draw().Line({0, 0, 1}, {1, 0, 1});
    inner.Redraw().Line({0, 0, 2}, {1, 0, 2});
    // Redrawn after the inner composite, so that both levels have a new list. The text then shows
    // the inner line at height 2 and no longer the one at height 1.
    outer.Redraw();
    // Only the markup draws a composite at the top of the view.
    const auto top = Add<UCx3daCompositeNode>();
    top.Draw().Line({0, 0, 3}, {1, 0, 3});
    top.Redraw().Line({0, 0, 4}, {1, 0, 4});

    const Graph graph = Produce(part_, WithPmi());
    std::vector<Points> inMarkup;
    for (const auto& markup : DataOf(graph.Root<KVX::IPart>(), kPMIMarkupExtensionDataTypeId)["markups"].Items()) {
        for (const auto& item : markup["items"].Items()) inMarkup.push_back(PointsOf(item["points"]));
    }

    EXPECT_THAT(Graphics(graph), ElementsAre(R"(note1\El0\Curve0)"));
    EXPECT_THAT(CurvesOf(graph), ElementsAre(Points{{0, 0, 2}, {1, 0, 2}}));
    // The markup keeps the line at height 3 from the list before the redraw; the one at height 4
    // appears neither there nor in a callout.
    EXPECT_THAT(inMarkup, ElementsAre(Points{{0, 0, 3}, {1, 0, 3}}));
}

TEST_F(Callouts, EachShownAbsorbedDimensionIsDrawnOnceWhereTheAnnotationThatAbsorbsItIs) {
    // Two frames, each on a dimension of the front face and one of the top face, in either order.
    At(samples::AddFrame(part_), 0).On(AbsorbedDimension(1)).On(AbsorbedDimension(2));
    // Created before the dimension at height 22 but attached after it, so the result 20, 22, 21
    // shows that attachment decides the order, not creation.
    const auto front = AbsorbedDimension(21);
    At(samples::AddFrame(part_), 20).On(AbsorbedDimension(22)).On(front);
    // What a note within a text absorbs goes where the note's lines go.
    const auto text = At(Add<UCx3daTextNode>(), 3);
    At(Add(DUx3daType::kNote, text.Node()), 4).On(AbsorbedDimension(5));
    // A hidden annotation is drawn in no callout, nor is what stands within it.
    At(Add(), 6).On(AbsorbedDimension(7).Hide());
    At(Add(DUx3daType::kNote, text.Node()), 8).Hide();
    const auto hiddenText = At(Add<UCx3daTextNode>(DUx3daType::kNote, text.Node()), 9).Hide();
    At(Add(DUx3daType::kNote, hiddenText.Node()), 10);
    At(Add(), 11).On(AbsorbedDimension(12)).On(AbsorbedDimension(13).Hide()).On(AbsorbedDimension(14));
    // What an absorbed dimension absorbs goes where its own lines go, and a dimension that a text and a note within it
    // both absorb is drawn once.
    const auto absorbing = AbsorbedDimension(16);
    // Attached to the dimension rather than to the note that absorbs it, so height 17 is reached
    // through two steps: 15, then 16, then 17. The hidden one at 18 is left out.
    absorbing.AnnotationBuilder::On(AbsorbedDimension(17)).On(AbsorbedDimension(18).Hide());
    At(Add(), 15).On(absorbing);
    // Attached to both the text at 30 and the note at 32. It is drawn at the first of them, giving
    // 30, 31, 32 instead of a second 31 at the end.
    const auto shared = AbsorbedDimension(31);
    const auto sharingText = At(Add<UCx3daTextNode>(), 30).On(shared);
    At(Add(DUx3daType::kNote, sharingText.Node()), 32).On(shared);

    const Graph graph = Produce(part_, WithPmi());
    std::vector<std::string> hiddenInMarkup;
    for (const auto& markup : DataOf(graph.Root<KVX::IPart>(), kPMIMarkupExtensionDataTypeId)["markups"].Items()) {
        // The height of the first point of the first item identifies a markup, read as text
        // because the expected values are compared as strings.
        if (!markup["visible"].AsBool()) hiddenInMarkup.push_back(markup["items"][0]["points"][0][2].Text().Str());
    }

    using Lines = std::vector<double>;
    EXPECT_THAT(Heights(graph),
                ElementsAre(Pair("general tolerance1", Lines{0, 1, 2}), Pair("general tolerance2", Lines{20, 22, 21}),
                            Pair("note2", Lines{3, 4, 5}), Pair("note3", Lines{6}), Pair("note4", Lines{11, 12, 14}),
                            Pair("note5", Lines{15, 16, 17}), Pair("note7", Lines{30, 31, 32})));
    // The markup marks the lines of the hidden ones.
    EXPECT_THAT(hiddenInMarkup, ElementsAre("7", "13", "18"));
}

TEST_F(Callouts, AMemberOfACompositeThatIsNeverBroughtUpToDateStaysInTheCompositesOldList) {
    const auto top = Add<UCx3daCompositeNode>();
    // The shift belongs to the composite's list from before the redraw. The member's line at
    // height 1 therefore comes out at 1 + 10 = 11, and neither the redraw's line at 2 nor an
    // unshifted line at 1 is expected.
    top.Draw().Transform(Translation(0, 0, 10));
    Add(DUx3daType::kWeldSymbol, top.Node()).Draw().Line({0, 0, 1}, {1, 0, 1});
    top.Redraw().Line({0, 0, 2}, {1, 0, 2});

    const Graph graph = Produce(part_, WithPmi());

    EXPECT_THAT(CurvesOf(graph), ElementsAre(Points{{0, 0, 11}, {1, 0, 11}}));
}

// Callouts and markup are compared with one list of expected points, so a transform applied in a
// different order in either of them fails the test.
TEST_F(Callouts, ANestedLineIsAtTheSamePlaceInTheCalloutAndInTheMarkup) {
    const auto middle = Add().Draw().Transform(Translation(10, 0, 0)).Nested().Nested().Transform(Rotation(90, kZ));
    // Transforms act from the innermost list outwards. For the start point, (0,0,0) moves to
    // (1,0,0), turns to (0,1,0) and moves to (10,1,0); the end (2,0,0) becomes (10,3,0).
    middle.Nested().Transform(Translation(1, 0, 0)).Line({0, 0, 0}, {2, 0, 0});
    // Only the line that is moved itself is moved, not the one after it in its list.
    const auto moved = *middle.Nested().Line({0, 0, 0}, {2, 0, 0}).Line({0, 0, 0}, {1, 0, 0}).List()->begin();
    moved->SetTransform(Translation(0, 0, 3));
    // A line's own turn, about another axis than that of its list, is made before the list's.
    const auto turned = *middle.Nested().Line({0, 0, 0}, {0, 2, 0}).List()->begin();
    turned->SetTransform(Rotation(90, kX));
    // Seen from below, this list turns over about x = 1 before the one within it is moved.
    RSeProcess::Current().State<SMxSceneManager>().GetTextStyleManager().SetDrawTarget({{.eye = {0, 0, -1}}});
    // The inner move comes first and gives (0,1,0) to (2,1,0). The turn about x = 1 then swaps the
    // ends to (2,1,0) and (0,1,0).
    Add().Draw().Nested().AlwaysReadable({1, 0, 0}).Nested().Transform(Translation(0, 1, 0)).Line({0, 0, 0}, {2, 0, 0});
    // The markup draws a composite from its own list, and each callout from that of a member.
    const auto composite = Add<UCx3daCompositeNode>();
    // The product turns first and then lifts by 7: the member's line from (1,0,0) to (3,0,0)
    // becomes (0,1,7) to (0,3,7).
    composite.Draw().Transform(Translation(0, 0, 7) * Rotation(90, kZ));
    Add(DUx3daType::kNote, composite.Node()).Draw().Transform(Translation(1, 0, 0)).Line({0, 0, 0}, {2, 0, 0});

    const Graph graph = Produce(part_, WithPmi());
    std::vector<Points> inMarkup;
    for (const auto& markup : DataOf(graph.Root<KVX::IPart>(), kPMIMarkupExtensionDataTypeId)["markups"].Items()) {
        for (const auto& item : markup["items"].Items()) inMarkup.push_back(PointsOf(item["points"]));
    }

    const std::vector<Points> expected{
        {{10, 1, 0}, {10, 3, 0}}, {{10, 0, 3}, {10, 2, 3}}, {{10, 0, 0}, {10, 1, 0}},
        {{10, 0, 0}, {10, 0, 2}}, {{2, 1, 0}, {0, 1, 0}},   {{0, 1, 7}, {0, 3, 7}},
    };
    EXPECT_EQ(CurvesOf(graph), expected);
    EXPECT_EQ(inMarkup, expected);
}

TEST_F(Callouts, ReadableTextIsTurnedForWhatTheHostDrawsInto) {
    Add().Draw().Transform(Translation(0, 0, 5)).AlwaysReadable({1, 1, 0}).Text(L"A");
    // Produces afresh on each call, so it picks up the current draw target. The temporary graph
    // lives until the vertex has been copied out.
    const auto firstCorner = [&] { return VertexOf(Produce(part_, WithPmi()).Only<KVX::IPolygonMesh>(), 0); };

    EXPECT_EQ(firstCorner(), OxGePoint3d(0, 0, 0)) << "without a scene manager";
    // Must stay below the first expectation, which needs the state without a scene manager.
    auto& scenes = RSeProcess::Current().State<SMxSceneManager>();
    EXPECT_EQ(firstCorner(), OxGePoint3d(0, 0, 0)) << "without a draw target";
    SMxSVxClientContext::OpenGraphicsContext(nullptr).SetCamera({});
    EXPECT_EQ(firstCorner(), OxGePoint3d(0, 0, 5)) << "from the front";
    scenes.GetTextStyleManager().SetDrawTarget({{.up = -kY}});
    // Upside down means a half turn about the readable point (1,1), which takes the corner (0,0)
    // to (2,2). The height of 5 is kept.
    EXPECT_EQ(firstCorner(), OxGePoint3d(2, 2, 5)) << "upside down";
}

TEST_F(Callouts, APlaneIsSharedByItsAnnotationsAndByTheMembersOfAComposite) {
    const auto shared = Plane({1, 0, 0});
    Add().InPlane(shared);
    Add().InPlane(shared);
    Add();
    const auto composite = Add<UCx3daCompositeNode>();
    composite.Draw().Transform(Translation(0, 0, 7) * Rotation(90, kZ));
    // The first member with a plane settles it for the whole composite: the next one's own plane
    // at x = 3 is not used, and the last one, which has none, gets this plane as well.
    Add(DUx3daType::kNote, composite.Node()).InPlane(Plane({2, 0, 0})).Draw();
    Add(DUx3daType::kNote, composite.Node()).InPlane(Plane({3, 0, 0}));
    Add(DUx3daType::kNote, composite.Node());

    const Graph graph = Produce(part_, WithPmi());
    Names planes;
    for (auto* callout : graph.All<IAnnotationCallout>()) planes.push_back(PlaneOf(*callout));
    const auto& placed = graph.Find<KVX::IWorkPlane>(u"Plane1");
    // A point serves as a holder for the three output values, so that the direction can be
    // compared in one step.
    OxGePoint3d xDirection;
    placed.XDirection(xDirection.x, xDirection.y, xDirection.z);

    EXPECT_THAT(planes, ElementsAre(R"(note1\Plane0)", R"(note1\Plane0)", "none", R"(note4\Plane1)", R"(note4\Plane1)",
                                    R"(note4\Plane1)"));
    // The plane is carried by the composite's transform: the origin (2,0,0) turns to (0,2,0) and
    // rises by 7, the normal X becomes Y, and the first axis Y becomes -X.
    EXPECT_EQ(Read(placed, &KVX::IWorkPlane::Origin), OxGePoint3d(0, 2, 7));
    EXPECT_EQ(Read(placed, &KVX::IWorkPlane::Normal), OxGePoint3d(0, 1, 0));
    EXPECT_EQ(xDirection, OxGePoint3d(-1, 0, 0));
}

TEST_F(Callouts, ViewsListTheAnnotationsTheyChangeAndTheMembersOfAChangedComposite) {
    const auto composite = Add<UCx3daCompositeNode>();
    Add(DUx3daType::kNote, composite.Node());
    // A composite within the composite, so hiding the outer one has to reach through two levels to
    // this note.
    Add(DUx3daType::kNote, Add<UCx3daCompositeNode>(DUx3daType::kNote, composite.Node()).Node());
    // Left alone by the view; it takes the number 3, which must be absent from the hidden ones.
    Add();
    samples::DesignViewBuilder(part_, L"Clean").Hide(composite.Annotation()).Hide(Add().Annotation());

    const Graph graph = Produce(part_, WithPmi());
    const auto& view = graph.Only<KVX::IView>();
    Names hidden;
    for (std::size_t i = 0; i < view.MemberCount(); ++i) {
        // The first id of a member's path names the callout.
        if (!view.IsMemberVisible(i)) hidden.push_back(Local(view.Member(i).At(0)));
    }

    EXPECT_THAT(hidden, ElementsAre("note1", "note2", "note4"));
}

TEST_F(Callouts, AViewsWordOnAnAnnotationDrawnInAnothersCalloutReachesTheElementsDrawnFromIt) {
    const auto text = At(Add<UCx3daTextNode>(), 1);
    const auto within = At(Add(DUx3daType::kNote, text.Node()), 2);
    At(Add(DUx3daType::kWeldSymbol, Add<UCx3daCompositeNode>(DUx3daType::kNote, text.Node()).Node()), 3);
    const auto dimension = AbsorbedDimension(5);
    // The note's own line forms El0 and the absorbed dimension El1, so a view's change to the
    // dimension is listed as a path to El1 and leaves the rest of note3 alone.
    At(Add(), 4).On(dimension);
    const auto red = samples::Colour(part_, L"Red", kRed);
    samples::DesignViewBuilder(part_, L"Within").Hide(within.Annotation()).Colour(dimension.Annotation(), red);
    samples::DesignViewBuilder(part_, L"Text").Colour(text.Annotation(), red);
    // Even as the active view, this does not remove the text's lines: the heights below still list
    // 1 and 2, and the hiding is recorded in the view's members.
    samples::DesignViewBuilder(part_, L"Bare").Hide(text.Annotation()).Activate();

    const Graph graph = Produce(part_, WithPmi());
    std::vector<Names> members;
    for (const auto* view : graph.All<KVX::IView>()) {
        Names& listed = members.emplace_back();
        for (std::size_t i = 0; i < view->MemberCount(); ++i) {
            std::string path;
            // Joins the ids of a path with blanks, outermost first, for example "note2 note2\El1"
            // for an element within a callout.
            for (const auto& id : view->Member(i)) path += (path.empty() ? "" : " ") + Local(id);
            listed.push_back(path + (view->IsMemberVisible(i) ? "" : " hidden") +
                             (view->MemberStyles(i).Size() > 0 ? " red" : ""));
        }
    }

    EXPECT_THAT(Heights(graph),
                ElementsAre(Pair("weld symbol1", std::vector<double>{3}), Pair("note2", std::vector<double>{1, 2}),
                            Pair("note3", std::vector<double>{4, 5})));
    // A change to the text is listed three times: for the composite's member with its own callout,
    // for the text's callout, and for the element drawn from the note within it. A change to that
    // note alone reaches just El1.
    EXPECT_THAT(members, ElementsAre(ElementsAre(R"(note2 note2\El1 hidden)", R"(note3 note3\El1 red)"),
                                     ElementsAre("weld symbol1 red", "note2 red", R"(note2 note2\El1 red)"),
                                     ElementsAre("weld symbol1 hidden", "note2 hidden", R"(note2 note2\El1 hidden)")));
}

TEST_F(Callouts, DesignViewsNamedLikeTheGraphicsOfANoteKeepTheirIdsWhicheverIsAskedForFirst) {
    const auto list = Add().InPlane(Plane({})).Draw().Text(L"A");
    Stroke(list);
    Stroke(list.Nested().Colour(kRed));
    // Names chosen to equal ids that the mesh, an element, a curve and the plane would otherwise
    // get. The views must keep them, so the graphics have to give way with the ending ~2.
    const Names views{R"(note1\El0\PolygonMesh0)", R"(note1\El1)", R"(note1\El2\Curve2)", R"(note1\Plane0)"};
    for (const std::string& name : views) samples::DesignViewBuilder(part_, KVX::UTF8String(name).ToWide());

    for (const bool planeFirst : {true, false}) {
        // A new production for each round starts the curve and mesh numbers at 0 again, so both
        // rounds can expect the same ids.
        const Production run(part_, WithPmi());
        auto& part = run.Root<KVX::IPart>();
        auto& callout = run.Load<IAnnotationCallout>(part.Child(1).Id());
        Names ids;
        if (planeFirst) ids.push_back(PlaneOf(callout));
        // Each element is asked for twice, and is made again under the same id.
        for (std::size_t index = 0; index < 2 * callout.ElementCount(); ++index) {
            const auto& element = run.Load<IAnnotationCalloutElement>(callout.ElementAt(index / 2).Id());
            ids.push_back(Local(element.Id()));
            for (std::size_t child = 0; child < element.ChildCount(); ++child) {
                ids.push_back(Local(element.ChildAt(child).Id()));
            }
        }
        if (!planeFirst) ids.push_back(PlaneOf(callout));

        // Element ids repeat on the second request, but their graphics take the next number:
        // PolygonMesh0 and then PolygonMesh1. Curve2 is reached on the first request for El2,
        // where it meets the view of that name and becomes Curve2~2.
        Names expected{R"(note1\El0)",   R"(note1\El0\PolygonMesh0~2)", R"(note1\El0)",   R"(note1\El0\PolygonMesh1)",
                       R"(note1\El1~2)", R"(note1\El1~2\Curve0)",       R"(note1\El1~2)", R"(note1\El1~2\Curve1)",
                       R"(note1\El2)",   R"(note1\El2\Curve2~2)",       R"(note1\El2)",   R"(note1\El2\Curve3)"};
        expected.insert(planeFirst ? expected.begin() : expected.end(), R"(note1\Plane0~2)");
        EXPECT_EQ(ids, expected) << planeFirst;
        // The views are loaded last, when the graphics already hold their ids, to show that a
        // view's name was kept free for it from the start.
        for (const std::string& name : views)
            EXPECT_EQ(Local(run.Load<KVX::IView>(part.Id() + "\\" + name).Id()), name);
    }
}

TEST_F(Callouts, EveryRequestMakesANewElementAlsoAfterThePartHasGone) {
    Stroke(Add().InPlane(Plane({})).On(FaceOf(box_, 0)).Draw());
    samples::DesignViewBuilder(part_, L"Mine").Activate();
    const Production run(part_, WithPmi());
    auto& part = run.Root<KVX::IPart>();
    // Disposing of one child first shows that the callout can still be loaded from the part
    // afterwards.
    run.Producer().Dispose(part.Child(0).Id());
    auto& callout = run.Load<IAnnotationCallout>(part.Child(1).Id());
    const auto& first = run.Load<IAnnotationCalloutElement>(callout.ElementAt(0).Id());

    // From here on the callout has to answer without its part: making elements, reporting
    // visibility and naming its plane.
    run.Producer().Dispose(part.Id());
    const auto& second = run.Load<IAnnotationCalloutElement>(callout.ElementAt(0).Id());

    EXPECT_EQ(ShownDesignView(&part_.Document())->GetName(), L"Mine");
    EXPECT_TRUE(callout.IsVisible());
    EXPECT_EQ(PlaneOf(callout), R"(note1\Plane0)");
    EXPECT_EQ(Local(first.ChildAt(0).Id()), R"(note1\El0\Curve0)");
    // The second request creates another element with its own curve, so the number goes on to
    // Curve1 while the element id stays El0.
    EXPECT_EQ(Local(second.ChildAt(0).Id()), R"(note1\El0\Curve1)");
    // One past the end throws, for elements as well as for their children, and still does so once
    // the part is gone.
    EXPECT_THROW(callout.ElementAt(1), std::out_of_range);
    EXPECT_THROW(second.ChildAt(1), std::out_of_range);
}

}  // namespace
