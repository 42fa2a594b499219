/*
 * Checks the curve data that the factories make from host curves: defining points, axes, ranges,
 * knots, return codes and version texts. The tests for arcs, ellipses and version texts run
 * through a table of cases, where each row gives the input and the expected answers. Some output
 * variables start at a value that a right answer does not have, so that a query that writes
 * nothing is noticed.
 */
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "builders/Placements.h"
#include "builders/SketchBuilder.h"
#include "geometry/curve/CurveDataFactories.h"
#include "host/geometry/OxGePlane.h"
#include "support/CurveReading.h"

namespace {

using namespace samples;
using KVX::IConicData;
using KVX::Interval;
using std::numbers::pi;
using testing::ElementsAre;

constexpr OxGeVector3d kX = OxGeVector3d::kXAxis;
constexpr OxGeVector3d kY = OxGeVector3d::kYAxis;
constexpr OxGeVector3d kZ = OxGeVector3d::kZAxis;

Interval Finite(double start, double end) { return Interval(Interval::IntervalTypeEnum::kFinite, start, end); }

/// The interval, and whether the curve is closed and periodic.
std::tuple<Interval, bool, bool> RangeOf(const CurveDataPtr& data) {
    Interval interval;
    bool closed = false;
    bool periodic = false;
    data->Interval(interval);
    data->IsClosed(closed);
    data->IsPeriodic(periodic);
    return {interval, closed, periodic};
}

TEST(CurveData, AnArcRunsAnticlockwiseAboutItsNormalHoweverItIsPlaced) {
    // Before placement the arc goes a quarter turn from (3, 1, 0) about (1, 1, 0). Turned
    // clockwise it ends at (1, -1, 0), and the normal flips to -Z, about which the same path is
    // anticlockwise. Mirroring in the plane x = 0 reverses the sense as well, so that row, though
    // not clockwise, expects -Z too.
    const struct {
        const char* name;
        bool clockWise;
        OxGeMatrix3d placement;
        std::vector<OxGePoint3d> startCentreEnd;
        OxGePoint3d normal;
    } cases[] = {
        {"anticlockwise", false, {}, {{3, 1, 0}, {1, 1, 0}, {1, 3, 0}}, {0, 0, 1}},
        {"clockwise", true, {}, {{3, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 0, -1}},
        {"tilted", true, Translation(0, 5, 0) * Rotation(90, kX), {{3, 5, 1}, {1, 5, 1}, {1, 5, -1}}, {0, 1, 0}},
        {"scaled", false, OxGeMatrix3d::scaling(2), {{6, 2, 0}, {2, 2, 0}, {2, 6, 0}}, {0, 0, 1}},
        {"mirrored", false, OxGeMatrix3d::mirroring({{}, kX}), {{-3, 1, 0}, {-1, 1, 0}, {-1, 3, 0}}, {0, 0, -1}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const CurveDataPtr data = CreateCurveDataFromCircArc2d(
            {.center = {1, 1}, .radius = 2, .endAngle = pi / 2, .clockWise = row.clockWise}, row.placement);
        const auto& conic = dynamic_cast<const IConicData&>(*data);

        EXPECT_EQ(DefiningPoints(conic), row.startCentreEnd);
        EXPECT_EQ(Read(conic, &IConicData::Normal), row.normal);
        EXPECT_EQ(row.startCentreEnd[1] + Read(conic, &IConicData::MajorAxis).asVector(), row.startCentreEnd[0]);
    }
}

TEST(CurveData, TheMajorAxisIsThatOfTheLargerRadius) {
    // Radii 2 and 3 swap the axes, so the axis is (0, 3, 0) and the ratio 2/3. Radii that differ
    // by 1e-14 count as equal and keep the first axis, and two zero radii give 1 rather than 0/0.
    const struct {
        double majorRadius;
        double minorRadius;
        OxGePoint3d axis;
        double ratio;
    } cases[] = {
        {4, 1, {4, 0, 0}, 0.25}, {2, 3, {0, 3, 0}, 2.0 / 3}, {2, 2 + 1e-14, {2, 0, 0}, 1},
        {0, 3, {0, 3, 0}, 0},    {0, 0, {0, 0, 0}, 1},
    };
    for (const auto& row : cases) {
        const CurveDataPtr data =
            CreateCurveDataFromEllipArc3d({{}, kX, kY, row.majorRadius, row.minorRadius, 0.5, 2}, {});
        const auto& conic = dynamic_cast<const IConicData&>(*data);
        double ratio = -1;
        conic.Ratio(ratio);

        EXPECT_EQ(Read(conic, &IConicData::MajorAxis), row.axis);
        EXPECT_NEAR(ratio, row.ratio, 1e-12);
        // The tolerance above would let 1 + 5e-15 pass, which is what 2 + 1e-14 over 2 gives.
        EXPECT_LE(ratio, 1);
        EXPECT_EQ(std::get<Interval>(RangeOf(data)), Finite(0.5, 2));
    }
}

TEST(CurveData, EachKindTellsItsRangeAndWhetherItCloses) {
    // Four control points of degree 1 need 4 + 1 + 1 = 6 knots, and the range runs from knot 1 to
    // knot 4, counted from 0: 2 to 5.
    const OxGeNurbCurve2d ring({.degree = 1,
                                .knots = OxGeKnotVector({1, 2, 3, 4, 5, 6}),
                                .controlPoints = {{0, 0}, {1, 0}, {0, 1}, {0, 0}},
                                .periodic = true});

    EXPECT_EQ(RangeOf(CreateCurveDataFromCircArc3d({{}, kZ, 1}, {})), std::tuple(Finite(0, 2 * pi), true, true));
    // Equal start and end angles, here 2 and 2, span nothing, and the interval is then expected to
    // be unbounded.
    EXPECT_EQ(RangeOf(CreateCurveDataFromCircArc3d({{}, kZ, kX, 1, 2, 2}, {})),
              std::tuple(Interval(Interval::IntervalTypeEnum::kUnbounded), false, false));
    EXPECT_EQ(RangeOf(CreateCurveDataFromNurbCurve2d(ring, {})), std::tuple(Finite(2, 5), true, true));
    EXPECT_EQ(RangeOf(CreateCurveDataFromNurbCurve2d(Spline2d(1, {{0, 0}, {1, 0}}), {})),
              std::tuple(Finite(0, 1), false, false));
    // A line of no length keeps its range and is not closed, although its ends coincide.
    EXPECT_EQ(RangeOf(CreateCurveDataFromLineSeg({1, 1, 1}, {1, 1, 1}, {})), std::tuple(Finite(0, 1), false, false));
}

TEST(CurveData, ASplineKeepsItsKnotsAndWeightsWhileItsControlPointsMove) {
    // Without weights the spline is not rational and the weight read below is 1; the middle
    // point's 0.5 shows that given ones are passed on.
    for (const std::vector<double>& weights : {std::vector<double>{}, {1, 0.5, 1}}) {
        const CurveDataPtr data =
            CreateCurveDataFromNurbCurve2d(Spline2d(2, {{1, 0}, {1, 1}, {0, 1}}, weights), Translation(0, 0, 7));
        const auto& nurbs = dynamic_cast<const KVX::INurbsCurveData&>(*data);
        std::uint32_t degree = 0;
        std::uint32_t knotCount = 0;
        bool rational = false;
        OxGePoint3d point;
        double weight = 0;
        nurbs.Degree(degree);
        nurbs.KnotCount(knotCount);
        nurbs.IsRational(rational);
        nurbs.ControlPoint(1, point.x, point.y, point.z, weight);
        std::vector<double> knots(knotCount);
        for (std::uint32_t index = 0; index < knotCount; ++index) nurbs.Knot(index, knots[index]);

        EXPECT_EQ(degree, 2U);
        // Three points of degree 2 give 3 + 2 + 1 = 6 knots, so index 6 is the first past the end,
        // as 3 is for the points.
        EXPECT_THAT(knots, ElementsAre(0, 0, 0, 1, 1, 1));
        EXPECT_EQ(rational, !weights.empty());
        EXPECT_EQ(point, OxGePoint3d(1, 1, 7));
        EXPECT_EQ(weight, weights.empty() ? 1 : 0.5);
        EXPECT_THROW(nurbs.Knot(6, weight), std::out_of_range);
        EXPECT_THROW(nurbs.ControlPoint(3, point.x, point.y, point.z, weight), std::out_of_range);
    }
}

TEST(CurveData, APolylineHasItsPlacedPointsAndNoOthers) {
    // A turn of 90 degrees about Z takes (x, y) to (-y, x), so (1, 2, 0) becomes (-2, 1, 0).
    const CurveDataPtr data = CreateCurveDataFromPoints({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}, Rotation(90, kZ));
    OxGePoint3d point;

    EXPECT_THAT(DefiningPoints(*data), ElementsAre(OxGePoint3d(), OxGePoint3d(0, 1, 0), OxGePoint3d(-2, 1, 0)));
    EXPECT_THROW(dynamic_cast<const KVX::IPolyLineData&>(*data).Point(3, point.x, point.y, point.z), std::out_of_range);
}

TEST(CurveData, QueriesThatDoNotApplyTellSoByCodeAndWriteNothing) {
    const CurveDataPtr circle = CreateCurveDataFromCircArc2d({}, {});
    const CurveDataPtr line = CreateCurveDataFromLineSeg({}, {1, 0, 0}, {});
    const auto& conic = dynamic_cast<const IConicData&>(*circle);
    double value = -1;

    // Each query must return its code and leave `value` at -1, which is checked once after the
    // last of them.
    for (const auto query : {&IConicData::FocalDistance, &IConicData::SemiAxis, &IConicData::SemiImaginaryAxis}) {
        EXPECT_EQ(static_cast<int>((conic.*query)(value)), 1);
    }
    EXPECT_EQ(static_cast<int>(dynamic_cast<const KVX::IPolyLineData&>(*line).Parameter(0, value)), 5);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(circle->Parent(), nullptr);
}

TEST(CurveData, VersionTextsAreCutToTheirBuffersAndTerminated) {
    using namespace std::string_literals;
    // The expected texts run past the terminator to the first '#', which shows where writing
    // stopped. The suffix s keeps the embedded null, at which a plain literal would end.
    // "0Ge:polyline" has 12 characters and just fits 13 with its null; size 4 leaves "0Ge", size 1
    // the null alone, and size 0 writes nothing.
    const struct {
        CurveDataPtr data;
        std::size_t size;
        std::string version;
        std::string source;
    } cases[] = {
        {CreateCurveDataFromCircArc2d({}, {}), 14, "0\0#"s, "0Ge:Conic\0#"s},
        {CreateCurveDataFromNurbCurve2d(Spline2d(1, {{0, 0}, {1, 0}}), {}), 14, "0\0#"s, "0Ge:BSpline\0#"s},
        {CreateCurveDataFromPoints({}, {}), 13, "0\0#"s, "0Ge:polyline\0#"s},
        {CreateCurveDataFromPoints({}, {}), 4, "0\0#"s, "0Ge\0#"s},
        {CreateCurveDataFromPoints({}, {}), 1, "\0#"s, "\0#"s},
        {CreateCurveDataFromPoints({}, {}), 0, "#", "#"},
    };
    for (const auto& row : cases) {
        std::string version(16, '#');
        std::string source(16, '#');

        EXPECT_EQ(row.data->DataVersion(version.data(), row.size, source.data(), row.size),
                  KVX::DataReturnCodeEnum::kSuccess);

        EXPECT_EQ(version.substr(0, row.version.size()), row.version);
        EXPECT_EQ(source.substr(0, row.source.size()), row.source);
    }
}

}  // namespace
