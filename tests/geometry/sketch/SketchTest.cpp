/*
 * Checks how sketches in a part or assembly come out of a production run: where curves and points
 * land, and which ids, styles, units and visibility they get. A test draws with the builders first
 * and produces afterwards. Produce hands back a graph for inspection, while a Production stays
 * alive so that objects can be loaded and disposed step by step. The second form matters because a
 * sketch makes its geometry on the first request for curves or points.
 */
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "builders/Placements.h"
#include "builders/SketchBuilder.h"
#include "geometry/VelkorGeMatrix.h"
#include "geometry/style/StyleIds.h"
#include "host/geometry/OxGePlane.h"
#include "host/scene/SMxDisplayList.h"
#include "host/scene/SMxDisplayListCurve2d.h"
#include "host/scene/SMxDisplayListLine.h"
#include "kvx/api/Exceptions.h"
#include "producer/core/CurrentRun.h"
#include "support/CurveReading.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using KVX::ICurve;
using KVX::IPart;
using KVX::IPoint;
using KVX::ISketch;
using KVX::UnitTypeEnum;
using std::numbers::pi;
using testing::ElementsAre;
using Points = std::vector<OxGePoint3d>;

constexpr GRxColor kRed{1, 0, 0, 1};
constexpr GRxColor kBlue{0, 0, 1, 1};
const KVX::IdSet kNoIds;

class Sketches : public testing::Test {
protected:
    /// The defining points of each curve, then each point, placed by the sketch's transform.
    static std::vector<Points> PlacedGeometry(const Production& run, ISketch& sketch) {
        // Curves fill the front of the list and points the back, whatever the drawing order was. A
        // point becomes a list of one, so a single loop can place both. Arcs and ellipses show up
        // in the expectations as start, centre and end.
        std::vector<Points> geometry;
        for (const auto& id : sketch.Curves()) geometry.push_back(DefiningPoints(*run.Load<ICurve>(id).CurveData()));
        for (const auto& id : sketch.Points()) {
            const IPoint& point = run.Load<IPoint>(id);
            geometry.push_back({{point.X(), point.Y(), point.Z()}});
        }
        // Curve data and point coordinates are normally in the sketch's own space, so the
        // transform is applied exactly once, here.
        OxGeMatrix3d placement;
        ToOxGeMatrix(*sketch.Transform(), placement);
        for (Points& points : geometry) {
            for (OxGePoint3d& point : points) point.transformBy(placement);
        }
        return geometry;
    }

    // Goes through the root's children, so the root must be a part; tests that dispose the part
    // fetch their sketch beforehand.
    static ISketch& SketchAt(const Production& run, std::size_t index) {
        return run.Load<ISketch>(run.Root<IPart>().Child(index).Id());
    }

    static KVX::IdSet StyleOf(const GRxColor& colour) {
        KVX::UTF8String id;
        MakeColorStyleId(colour, id);
        return {id};
    }

    const Settings withSketches{.filter = {.sketches = true}};
    Host host;
    // Initialised from host, so host has to stay declared above it.
    PartBuilder& part = host.NewPart(LR"(C:\work\Plate.vkp)");
};

// The clockwise arc runs from local (5, 1) around (4, 1) to (4, 0); counter-clockwise it would end
// at (4, 2). The ellipse has its long axis along sketch y and so starts at (0, 3), which is placed
// at (10, 20, 33).
TEST_F(Sketches, GeometryOnATiltedAndMovedPlaneLandsWhereTheHostHasIt) {
    // Takes (x, y) to (10 + x, 20, 30 + y).
    SketchBuilder sketch(part, L"Profile", Translation(10, 20, 30) * Rotation(90, OxGeVector3d::kXAxis));
    // This curve has its own transform, applied before the sketch's: (0, 0) moves to (0, 5) and
    // then lands on (10, 20, 35).
    const auto copy = part.Document().GetRSeDb().New<SMxDisplayListLine>(OxGePoint3d(), OxGePoint3d(1, 0, 0));
    copy->SetTransform(Translation(0, 5, 0));
    sketch.Line({0, 0}, {4, 0})
        .Arc({.center = {4, 1}, .radius = 1, .endAngle = pi / 2, .clockWise = true})
        .Ellipse({{0, 0}, {0, 1}, 3, 2, 0, pi / 2})
        .Spline(Spline2d(2, {{0, 0}, {1, 2}, {2, 0}}))
        .Curve(copy)
        .Point({7, 8});

    const Graph graph = Produce(part, withSketches);

    EXPECT_THAT(
        PlacedGeometry(graph, graph.Only<ISketch>()),
        ElementsAre(Points{{10, 20, 30}, {14, 20, 30}}, Points{{15, 20, 31}, {14, 20, 31}, {14, 20, 30}},
                    Points{{10, 20, 33}, {10, 20, 30}, {8, 20, 30}}, Points{{10, 20, 30}, {11, 20, 32}, {12, 20, 30}},
                    Points{{10, 20, 35}, {11, 20, 35}}, Points{{17, 20, 38}}));
    // The point still answers its sketch coordinate 8 and not the placed y of 20; the transform
    // alone carries the placement.
    EXPECT_EQ(graph.Only<IPoint>().Y(), 8);
    EXPECT_EQ(graph.Only<ISketch>().SketchType(), ISketch::SketchTypeEnum::kPlanar);
}

// The matrix is singular, so the geometry is delivered already placed: (4, 0) comes as (9, 6, 0).
// PlacedGeometry is not used because it would apply the transform a second time and turn (5, 6)
// into (10, 12).
TEST_F(Sketches, GeometryOfAPlacementWithoutInverseComesAsTheHostReportsIt) {
    // Takes (x, y) to (5 + x, 6 + y, 0) and every z to 0, so nothing takes the host's geometry back into the sketch.
    OxGeMatrix3d flattened = Translation(5, 6, 7);
    flattened(2, 2) = 0;
    flattened(2, 3) = 0;
    SketchBuilder(part, L"Flat", flattened).Line({0, 0}, {4, 0}).Point({1, 2});
    const Production run(part, withSketches);
    ISketch& sketch = SketchAt(run, 0);

    // The first request makes the geometry and the second has to answer from it, so neither may
    // throw and the count must stay 1.
    for (int call = 0; call < 2; ++call) {
        ASSERT_NO_THROW(sketch.Points());
        ASSERT_EQ(sketch.Curves().Size(), 1U);
    }
    EXPECT_THAT(DefiningPoints(*run.Load<ICurve>(sketch.Curves().At(0)).CurveData()),
                ElementsAre(OxGePoint3d(5, 6, 0), OxGePoint3d(9, 6, 0)));
    const IPoint& point = run.Load<IPoint>(sketch.Points().At(0));
    EXPECT_EQ(OxGePoint3d(point.X(), point.Y(), point.Z()), OxGePoint3d(6, 8, 0));
    EXPECT_EQ(VelkorGeMatrix(flattened), *sketch.Transform());
}

// The arc starts at (4, 1), which is placed at (8, -2, 5). In the copy that start is first
// mirrored to (-4, 1) and is then placed at (-8, -2, 5).
TEST_F(Sketches, AMirroredCopyInAScaledAndMirroredSketchStaysInTheSketchsCoordinates) {
    // The sketch and the node above it take (x, y) to (2x, -2y, 5); the copy is mirrored in x before that.
    FWxSceneDoc& document = part;
    document.GetComponentNode()->SetTransform(Translation(0, 0, 5) * OxGeMatrix3d::scaling(2));
    const OxGeCircArc2d arc{.center = {3, 1}, .radius = 1, .endAngle = pi / 2};
    const auto copy = document.GetRSeDb().New<SMxDisplayListArc2>(arc);
    copy->SetTransform(OxGeMatrix3d::mirroring({{}, OxGeVector3d::kXAxis}));
    SketchBuilder(part, L"Pair", OxGeMatrix3d::mirroring({{}, OxGeVector3d::kYAxis})).Arc(arc).Curve(copy);

    const Graph graph = Produce(part, withSketches);

    EXPECT_THAT(PlacedGeometry(graph, graph.Only<ISketch>()),
                ElementsAre(Points{{8, -2, 5}, {6, -2, 5}, {6, -4, 5}}, Points{{-8, -2, 5}, {-6, -2, 5}, {-6, -4, 5}}));
    // The copy is the last curve. Mirroring turns its start direction to (-1, 0, 0) and reverses
    // its sense of rotation, which the conic expresses by a normal of (0, 0, -1).
    const auto& conic = dynamic_cast<const KVX::IConicData&>(*graph.All<ICurve>().back()->CurveData());
    EXPECT_EQ(Read(conic, &KVX::IConicData::MajorAxis), OxGePoint3d(-1, 0, 0));
    EXPECT_EQ(Read(conic, &KVX::IConicData::Normal), OxGePoint3d(0, 0, -1));
}

// The circle takes a normal and a reference direction: radius 2 along z from (0, 0, 5) gives (0,
// 0, 7), and a quarter turn about y ends at (2, 0, 5). The ellipse takes its long and short axes
// instead, so it runs from (0, 3, 0) to (0, 0, 1).
TEST_F(Sketches, A3dSketchDeliversEveryKindOfCurve) {
    constexpr OxGeVector3d kY = OxGeVector3d::kYAxis;
    constexpr OxGeVector3d kZ = OxGeVector3d::kZAxis;
    Sketch3dBuilder(part, L"Route")
        .Add<RDxLine3>(OxGeLineSeg3d({0, 0, 0}, {1, 2, 3}))
        .Add<RDxCircle3>(OxGeCircArc3d({0, 0, 5}, kY, kZ, 2, 0, pi / 2))
        .Add<RDxEllipse3>(OxGeEllipArc3d({}, kY, kZ, 3, 1, 0, pi / 2))
        .Add<RDxSpline3>(OxGeNurbCurve3d(1, OxGeKnotVector::clamped(1, 2), {{1, 1, 1}, {2, 2, 2}}))
        .Add<RDxPoint3>(OxGePoint3d(4, 5, 6));

    const Graph graph = Produce(part, withSketches);

    EXPECT_THAT(PlacedGeometry(graph, graph.Only<ISketch>()),
                ElementsAre(Points{{0, 0, 0}, {1, 2, 3}}, Points{{0, 0, 7}, {0, 0, 5}, {2, 0, 5}},
                            Points{{0, 3, 0}, {0, 0, 0}, {0, 0, 1}}, Points{{1, 1, 1}, {2, 2, 2}}, Points{{4, 5, 6}}));
    EXPECT_EQ(graph.Only<ISketch>().SketchType(), ISketch::SketchTypeEnum::k3D);
}

// The line is drawn last but delivered first, because outline curves come after the entities. The
// outlines keep their order among themselves.
TEST_F(Sketches, OutlinesFollowTheEntities) {
    SketchBuilder(part, L"Engraving", Translation(0, 0, 2))
        .Outline({OxGeLineSeg3d({0, 0, 0}, {1, 0, 0})})
        .Outline({OxGeCircArc2d{.radius = 2, .endAngle = pi}})
        .Outline({OxGeEllipArc2d({0, 0}, {1, 0}, 3, 1, 0, pi / 2)})
        .Outline({Spline2d(1, {{5, 5}, {6, 6}})})
        .Line({8, 8}, {9, 9});

    const Graph graph = Produce(part, withSketches);

    EXPECT_THAT(PlacedGeometry(graph, graph.Only<ISketch>()),
                ElementsAre(Points{{8, 8, 2}, {9, 9, 2}}, Points{{0, 0, 2}, {1, 0, 2}},
                            Points{{2, 0, 2}, {0, 0, 2}, {-2, 0, 2}}, Points{{3, 0, 2}, {0, 0, 2}, {0, 1, 2}},
                            Points{{5, 5, 2}, {6, 6, 2}}));
}

// Six items precede the point, some of them empty or collapsed, and just one of them is delivered.
// The point therefore gets number 1 and the arc after it number 2. The second sketch starts again
// at 0.
TEST_F(Sketches, CurvesAndPointsOfASketchShareOneCounterThatSkippedItemsDoNotAdvance) {
    SketchBuilder first(part, L"First");
    first.Line({1, 1}, {1, 1})
        .Arc({.radius = 0})
        .Ellipse({{0, 0}, {1, 0}, 2, 1, 1, 1})
        .Spline(Spline2d(1, {{3, 3}, {3, 3}}))
        .Curve({})
        .Curve(part.Document().GetRSeDb().New<SMxDisplayList>())
        .Point({0, 0})
        .Arc({});
    SketchBuilder second(part, L"Second");
    second.Point({0, 0});

    const Graph graph = Produce(part, withSketches);

    const std::string prefix = graph.Root<IPart>().Id().Str() + "\\Sketch";
    const std::string firstId = prefix + std::to_string(first.Sketch()->GetId());
    const std::string secondId = prefix + std::to_string(second.Sketch()->GetId());
    EXPECT_THAT(graph.Labels<ISketch>(), ElementsAre("First", "Second"));
    EXPECT_THAT(graph.Ids<ISketch>(), ElementsAre(firstId, secondId));
    EXPECT_THAT(graph.Ids<ICurve>(), ElementsAre(firstId + "\\Curve0", firstId + "\\Curve2"));
    EXPECT_THAT(graph.Ids<IPoint>(), ElementsAre(firstId + "\\Point1", secondId + "\\Point0"));
}

TEST_F(Sketches, GeometryIsMadeOnceOnTheFirstRequestForCurvesOrPoints) {
    SketchBuilder(part, L"Profile").Line({0, 0}, {1, 0});
    const Production run(part, withSketches);
    ISketch& sketch = SketchAt(run, 0);
    const KVX::UTF8String curveId = sketch.Id() + "\\Curve0";
    // The producer's own Load yields null for an id that is not registered, whereas run.Load
    // returns a reference and suits ids that must exist.
    EXPECT_EQ(run.Producer().Load(curveId), nullptr);

    // The sketch has no points, so the answer is empty, yet the request makes the curve as a side
    // effect.
    EXPECT_EQ(sketch.Points(), kNoIds);
    const KVX::IObject* curve = &run.Load(curveId);

    EXPECT_THAT(sketch.Curves(), ElementsAre(curveId));
    EXPECT_EQ(run.Producer().Load(curveId), curve);
}

// A line without its own colour takes the item's blue, red on the line wins over it, and
// notAColor2 leaves the line without a style. Points differ: an uncoloured one does not take the
// blue, and notAColor2 on a point does become a style.
TEST_F(Sketches, AnEntityTakesItsOwnColourOrThatOfItsItem) {
    SketchBuilder(part, L"Coloured")
        .Colour(kBlue)
        .Line({0, 0}, {1, 0})
        .Line({0, 0}, {1, 0}, kRed)
        .Line({0, 0}, {1, 0}, GRxColor::notAColor2)
        .Point({0, 0})
        .Point({0, 0}, GRxColor::notAColor2);
    SketchBuilder(part, L"Plain").Line({0, 0}, {1, 0});

    const Graph graph = Produce(part, withSketches);

    std::vector<KVX::IdSet> styles;
    for (const ICurve* curve : graph.All<ICurve>()) {
        styles.push_back(curve->Styles());
        EXPECT_EQ(curve->NetStyles(), curve->Styles());
    }
    for (const IPoint* point : graph.All<IPoint>()) styles.push_back(point->Styles());
    EXPECT_THAT(styles,
                ElementsAre(StyleOf(kBlue), StyleOf(kRed), kNoIds, kNoIds, kNoIds, StyleOf(GRxColor::notAColor2)));
    EXPECT_THAT(graph.Root<IPart>().StyleSet(), testing::IsSupersetOf({StyleOf(kBlue).At(0), StyleOf(kRed).At(0)}));
}

TEST_F(Sketches, ASketchAnswersFullyAfterItsPartIsDisposed) {
    part.SetLengthUnit(RDxUnitSimple::EType::kInch);
    SketchBuilder(part, L"Profile").Line({0, 0}, {1, 0}, kRed).Point({2, 2});
    const Production run(part, withSketches);
    // Fetched before the disposal, but its curves are not requested until afterwards, so they are
    // made when the part is already gone.
    ISketch& sketch = SketchAt(run, 0);

    run.Producer().Dispose(run.Root<IPart>().Id());

    const ICurve& curve = run.Load<ICurve>(sketch.Curves().At(0));
    const IPoint& point = run.Load<IPoint>(sketch.Points().At(0));
    EXPECT_NE(run.Producer().Load(curve.Styles().At(0)), nullptr);
    // The comparisons with &sketch and &curve pick the expected value where the three differ.
    // Lengths stay in centimetres in the model although the part displays inches.
    for (const KVX::IGeometry* geometry : std::vector<const KVX::IGeometry*>{&sketch, &curve, &point}) {
        UnitTypeEnum model{};
        UnitTypeEnum shown{};
        UnitTypeEnum angle{};
        geometry->LengthUnit(model);
        geometry->DisplayLengthUnit(shown);
        geometry->DisplayAngleUnit(angle);
        EXPECT_EQ(model, UnitTypeEnum::kCentimetre);
        EXPECT_EQ(shown, UnitTypeEnum::kInch);
        EXPECT_EQ(angle, geometry == &sketch ? UnitTypeEnum::kDegree : UnitTypeEnum::kNone);
        EXPECT_EQ(geometry->LinearTolerance(), geometry == &curve ? 1e-6 : 0.0);
    }
    UnitTypeEnum modelAngle{};
    sketch.AngleUnit(modelAngle);
    EXPECT_EQ(modelAngle, UnitTypeEnum::kRadian);
}

// SketchAt expects a part as root, so the sketch is loaded directly here, again before the
// disposal and with its line not yet made.
TEST_F(Sketches, ASketchAnswersFullyAfterItsAssemblyIsDisposed) {
    AssemblyBuilder& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
    SketchBuilder(frame, L"Layout", Translation(0, 0, 3)).Line({0, 0}, {1, 0}, kRed);
    const Production run(frame, withSketches);
    ISketch& sketch = run.Load<ISketch>(run.Root<KVX::IAssembly>().Child(0).Id());

    run.Producer().Dispose(run.Root<KVX::IAssembly>().Id());

    EXPECT_THAT(PlacedGeometry(run, sketch), ElementsAre(Points{{0, 0, 3}, {1, 0, 3}}));
    EXPECT_EQ(run.Load<ICurve>(sketch.Curves().At(0)).Styles(), StyleOf(kRed));
    EXPECT_NE(run.Producer().Load(StyleOf(kRed).At(0)), nullptr);
}

// The line is made before the host throws on the spline without knots. A second request must throw
// too, instead of returning that one curve as the whole sketch.
TEST_F(Sketches, ASketchOnWhichTheHostThrowsNeitherPassesAsCompleteNorDisturbsTheNext) {
    const OxGeNurbCurve2d withoutKnots({.controlPoints = {{0, 0}, {1, 1}}});
    SketchBuilder(part, L"Corrupt", Translation(9, 9, 9)).Line({0, 0}, {1, 0}).Spline(withoutKnots);
    SketchBuilder(part, L"Sound").Line({0, 0}, {2, 0});
    const Production run(part, withSketches);
    ISketch& corrupt = SketchAt(run, 0);
    ISketch& sound = SketchAt(run, 1);

    EXPECT_THROW(corrupt.Points(), KVX::GeneralException);
    EXPECT_THROW(corrupt.Curves(), KVX::GeneralException);
    // The second attempt makes its curve again, under the id of the first.
    EXPECT_EQ(run.Producer().Load(corrupt.Id() + "\\Curve0~2"), nullptr);
    run.Producer().Dispose(corrupt.Id());

    // Neither the counter nor the offset of 9 carries over from the failed sketch.
    EXPECT_THAT(sound.Curves(), ElementsAre(sound.Id() + "\\Curve0"));
    EXPECT_THAT(PlacedGeometry(run, sound), ElementsAre(Points{{0, 0, 0}, {2, 0, 0}}));
}

// A bare scene node over a sketch object, placed without the builder, still becomes a child that
// loads as a sketch.
TEST_F(Sketches, ANodeOfNeitherKindGivesAPlanarSketchWithoutIdAndLabel) {
    FWxSceneDoc& document = part;
    document.NewSceneNode<SMxSceneNode>(document.GetComponentNode(), document.NewNode<RDxSketch>(L"Foreign"));
    const Production run(part, withSketches);

    EXPECT_EQ(SketchAt(run, 0).Id(), "");
    EXPECT_EQ(SketchAt(run, 0).Label(), "");
    EXPECT_EQ(SketchAt(run, 0).SketchType(), ISketch::SketchTypeEnum::kPlanar);
}

// The part holds two sketches, but the excluded one is never counted, so 1 is the highest number
// expected. The filter outranks the option: with the option off and the filter open, the sketch
// still comes.
TEST_F(Sketches, TheFilterAndTheSourceGeometryDecideWhetherAPartHasSketches) {
    SketchBuilder(part, L"Profile").Point({0, 0});
    SketchBuilder(part, L"Left out").Sketch()->SetExcluded(true);
    const struct {
        const char* name;
        Settings settings;
        std::size_t count;
    } cases[] = {
        {"admitted", withSketches, 1},
        {"not admitted", {}, 0},
        {"no filter", {.withoutFilter = true}, 1},
        {"option off", {.off = {&Options::SetExportSektchesEnabled}, .filter = {.sketches = true}}, 1},
        {"meshes", {.geometry = SourceGeometryOptionsEnum::kBodyMeshes, .filter = {.sketches = true}}, 0},
        {"structure only", {.filter = {.sketches = true, .structureOnly = true}}, 0},
    };
    for (const auto& row : cases) EXPECT_EQ(Produce(part, row.settings).All<ISketch>().size(), row.count) << row.name;
}

// Without delivered views the active view's state is folded into the sketch, so the one it hides
// is invisible. With views delivered, the sketch shows its own state; one that is itself switched
// off stays invisible either way.
TEST_F(Sketches, VisibilityIsThatOfTheActiveViewUnlessViewsAreDelivered) {
    SketchBuilder(part, L"Switched off").Sketch()->SetVisible(false);
    DesignViewBuilder(part, L"Clean").Hide(SketchBuilder(part, L"Hidden by the view").Sketch()).Activate();

    for (const bool withViews : {false, true}) {
        const Graph graph = Produce(part, {.filter = {.sketches = true, .pmiAndViews = withViews}});

        EXPECT_FALSE(graph.Find<ISketch>("Switched off").IsVisible());
        EXPECT_EQ(graph.Find<ISketch>("Hidden by the view").IsVisible(), withViews);
    }
}

// View and sketch claim the same id. The view keeps it and the sketch takes the suffix ~2,
// although the sketch was added first.
TEST_F(Sketches, ADesignViewThatIsNamedLikeASketchKeepsItsId) {
    const std::string name = "Sketch" + std::to_string(SketchBuilder(part, L"Profile").Sketch()->GetId());
    DesignViewBuilder(part, KVX::UTF8String(name).ToWide());
    const Production run(part, {.filter = {.sketches = true, .pmiAndViews = true}});
    const KVX::UTF8String id = run.Root<IPart>().Id() + "\\" + name;

    EXPECT_EQ(SketchAt(run, 0).Id(), id + "~2");
    EXPECT_EQ(run.Load<KVX::IView>(id).Id(), id);
}

// Line, point, line, point take the numbers 0 to 3. The views occupy Curve0 and Point1, so those
// two items get ~2 while Curve2 and Point3 stay plain.
TEST_F(Sketches, DesignViewsNamedLikeItsCurvesAndPointsKeepTheirIdsWhicheverIsAskedForFirst) {
    SketchBuilder sketch(part, L"Profile");
    sketch.Line({0, 0}, {1, 0}).Point({2, 2}).Line({1, 1}, {2, 2}).Point({3, 3});
    const std::string name = "Sketch" + std::to_string(sketch.Sketch()->GetId());
    for (const char* local : {R"(\Curve0)", R"(\Point1)"})
        DesignViewBuilder(part, KVX::UTF8String(name + local).ToWide());

    // Each order needs a run of its own, because a sketch makes its geometry once and later
    // requests reuse it.
    for (const bool pointsFirst : {false, true}) {
        const Production run(part, {.filter = {.sketches = true, .pmiAndViews = true}});
        const KVX::UTF8String id = run.Root<IPart>().Id() + "\\" + name;
        ISketch& found = SketchAt(run, 0);
        if (pointsFirst) {
            EXPECT_EQ(found.Points().Size(), 2U);
        }

        EXPECT_EQ(found.Id(), id);
        EXPECT_THAT(found.Curves(), ElementsAre(id + R"(\Curve0~2)", id + R"(\Curve2)")) << pointsFirst;
        EXPECT_THAT(found.Points(), ElementsAre(id + R"(\Point1~2)", id + R"(\Point3)")) << pointsFirst;
        for (const char* local : {R"(\Curve0)", R"(\Point1)"}) {
            EXPECT_EQ(run.Load<KVX::IView>(id + local).Id(), id + local) << pointsFirst;
        }
        EXPECT_EQ(run.Load<ICurve>(id + R"(\Curve0~2)").Id(), id + R"(\Curve0~2)");
        EXPECT_EQ(run.Load<IPoint>(id + R"(\Point1~2)").X(), 2);
    }
}

}  // namespace
