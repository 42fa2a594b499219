#include <cmath>
#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "host/geometry/OxGeBoundBox3d.h"
#include "host/geometry/OxGeEllipArc3d.h"
#include "host/geometry/OxGeLineSeg3d.h"
#include "host/geometry/OxGeMatrix3d.h"
#include "host/geometry/OxGeNurbCurve3d.h"
#include "host/geometry/OxGePlane.h"

namespace {

using std::numbers::pi;

constexpr OxGeVector3d kX = OxGeVector3d::kXAxis;
constexpr OxGeVector3d kY = OxGeVector3d::kYAxis;
constexpr OxGeVector3d kZ = OxGeVector3d::kZAxis;

std::vector<OxGeMatrix3d> Placements() {
    const OxGeMatrix3d turn = OxGeMatrix3d::rotation(0.7, {1, 2, 3}, {4, 0, -1});
    const OxGeMatrix3d move = OxGeMatrix3d::translation({5, -6, 7});
    const OxGeMatrix3d grow = OxGeMatrix3d::scaling(2.5, {1, 1, 1});
    const OxGeMatrix3d mirror = OxGeMatrix3d::mirroring(OxGePlane({1, 0, 0}, {1, 1, 0}));
    return {turn, move, grow, mirror, turn * move * grow * mirror};
}

OxGeNurbCurve3d QuarterOfTheUnitCircle() {
    return {2, OxGeKnotVector::clamped(2, 3), {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, std::sqrt(0.5), 1}, false};
}

TEST(HostMatrix, PlacesAPointAsWorkedOutByHand) {
    const OxGeMatrix3d turn = OxGeMatrix3d::rotation(pi / 2, kZ);
    const OxGeMatrix3d move = OxGeMatrix3d::translation({10, 0, 0});
    const struct {
        OxGeMatrix3d matrix;
        OxGePoint3d expected;
    } cases[] = {
        {move * turn, {8, 1, 3}},
        {OxGeMatrix3d(turn).postMultBy(move), {-2, 11, 3}},
        {OxGeMatrix3d::rotation(pi, kZ, {2, 2, 0}), {3, 2, 3}},
        {OxGeMatrix3d::scaling(2, {1, 0, 0}), {1, 4, 6}},
        {OxGeMatrix3d::mirroring(OxGePlane({0, 0, 1}, kZ)), {1, 2, -1}},
        {kX.rotateTo(kY * 3), {-2, 1, 3}},
    };
    for (const auto& row : cases) EXPECT_EQ(row.matrix * OxGePoint3d(1, 2, 3), row.expected);
    EXPECT_EQ(move * kX, kX);
    EXPECT_EQ(kX.rotateTo(-kX) * kX, -kX);
}

TEST(HostMatrix, InverseUndoesEveryPlacementAndRefusesASingularMatrix) {
    for (const OxGeMatrix3d& placement : Placements()) {
        EXPECT_NE(placement, OxGeMatrix3d::kIdentity);
        EXPECT_EQ(placement.inverse() * placement, OxGeMatrix3d::kIdentity);
    }
    EXPECT_THROW(OxGeMatrix3d::scaling(0).inverse(), std::domain_error);
}

TEST(HostCurves, APlacedCurveRunsThroughThePlacedPoints) {
    const auto check = [](const auto& curve) {
        for (const OxGeMatrix3d& placement : Placements()) {
            auto placed = curve;
            placed.transformBy(placement);
            for (const double param : {0.0, 0.3, 1.0}) {
                EXPECT_EQ(placed.evalPoint(param), placement * curve.evalPoint(param));
            }
        }
    };
    check(OxGeLineSeg3d({1, 2, 3}, {4, 4, 4}));
    check(OxGeCircArc3d({1, 2, 3}, kY, kZ, 2, 0, 1));
    check(OxGeEllipArc3d({1, 2, 3}, {1, 1, 0}, kZ, 3, 2));
    check(QuarterOfTheUnitCircle());
}

TEST(HostCurves, SplinesEvaluateWithAndWithoutWeights) {
    EXPECT_EQ(QuarterOfTheUnitCircle().evalPoint(0.5), OxGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0));

    const OxGeNurbCurve3d plain(2, OxGeKnotVector::clamped(2, 4), {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}});
    EXPECT_EQ(plain.evalPoint(0.25), OxGePoint3d(0.5, 3, 0));
    EXPECT_EQ(plain.evalPoint(0.75), OxGePoint3d(3.5, 3, 0));
    EXPECT_EQ(plain.endPoint(), OxGePoint3d(4, 0, 0));
    EXPECT_THROW(OxGeNurbCurve3d(2, OxGeKnotVector::clamped(2, 4), {{}, {}, {}}), std::invalid_argument);
}

TEST(HostCurves, SamplesBetweenTheEndsOfAnArcCoverItWithinTheDeviation) {
    constexpr double kDeviation = 0.001;
    for (const double endAngle : {5.5, 7.0, 5 + 2 * pi}) {
        const OxGeCircArc3d arc({1, 1, 0}, kZ, kX, 2, 5, endAngle);
        std::vector<OxGePoint3d> points;
        std::vector<double> params;

        arc.getSamplePoints(arc.paramOf(arc.startPoint()), arc.paramOf(arc.endPoint()), kDeviation, points, params);

        EXPECT_NEAR(params.front(), 5, 1e-12);
        EXPECT_NEAR(params.back(), endAngle, 1e-12);
        for (std::size_t index = 1; index < points.size(); ++index) {
            const OxGePoint3d middle = OxGeLineSeg3d(points[index - 1], points[index]).midPoint();
            EXPECT_NEAR(middle.distanceTo(arc.center()), 2, kDeviation);
        }
    }
}

TEST(HostCurves, TheClosestPointStaysBetweenTheEnds) {
    const OxGeLineSeg3d line({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(line.closestPointTo({3, 4, 0}, OxGeContext::gTol), OxGePoint3d(3, 0, 0));
    EXPECT_EQ(line.closestPointTo({12, 4, 0}, OxGeContext::gTol), OxGePoint3d(10, 0, 0));
}

TEST(HostPlane, ProjectsAlongItsNormalWhereverItIsPlaced) {
    for (const OxGeMatrix3d& placement : Placements()) {
        const OxGePlane plane = OxGePlane({0, 0, 2}, kZ * 4).transformBy(placement);
        EXPECT_EQ((placement * OxGePoint3d(1, 2, 9)).orthoProject(plane), placement * OxGePoint3d(1, 2, 2));
    }
}

TEST(HostBox, ATurnedBoxHoldsItsCornersAndAnEmptyOneStaysEmpty) {
    const OxGeMatrix3d turn = OxGeMatrix3d::rotation(pi / 2, kZ);
    const OxGeBoundBox3d box = OxGeBoundBox3d{{0, 0, 0}, {2, 1, 3}}.transformBy(turn).extend(OxGeBoundBox3d());
    EXPECT_EQ(box.min, OxGePoint3d(-1, 0, 0));
    EXPECT_EQ(box.max, OxGePoint3d(0, 2, 3));
    EXPECT_TRUE(OxGeBoundBox3d().transformBy(turn).isEmpty());
}

TEST(HostBox, TheBoundsOfAnEmptyBoxDoNotCountWhenItIsExtended) {
    const OxGeBoundBox3d box = OxGeBoundBox3d{{1, 0, 0}, {0, 0, 0}}.extend(OxGeBoundBox3d{{5, 5, 5}, {6, 6, 6}});
    EXPECT_EQ(box.min, OxGePoint3d(5, 5, 5));
    EXPECT_EQ(box.max, OxGePoint3d(6, 6, 6));
}

}  // namespace
