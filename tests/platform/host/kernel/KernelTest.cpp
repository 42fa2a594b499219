#include <array>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builders/Shapes.h"
#include "host/kernel/PMxPartNodeFacetUtil.h"
#include "host/kernel/mix.h"

namespace {

using namespace samples;
using testing::ElementsAre;

BRK::Facets FacetsOf(const MIxSynchronizedDualCurrency& entity, double tolerance) {
    BRK::Facets facets;
    PMxPartNodeFacetUtil::GetFacets(entity, tolerance, facets.vertices, facets.normals, facets.indices,
                                    facets.texCoords);
    return facets;
}

TEST(Kernel, TopologyTellsSolidsSheetsAndWiresApart) {
    const struct {
        std::unique_ptr<BODY> body;
        bool solid;
        bool wire;
    } cases[] = {
        {Box({1, 2, 3}), true, false},
        {Cylinder(1, 2), true, false},
        {Turned({{1, 0}, {2, 0}, {1, 1}}), true, false},
        {Sheet(1, 2), false, false},
        {Wire({{0, 0, 0}, {1, 0, 0}}), false, true},
        {std::make_unique<BODY>(), false, false},
        {nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(mix::is_solid_body_comprehensive_test(c.body.get()), c.solid);
        EXPECT_EQ(mix::is_WireBody(c.body.get()), c.wire);
    }
}

TEST(Kernel, ShapesMeasureWhatTheirDimensionsSay) {
    const auto box = Box({1, 2, 3}, {5, 6, 7});
    EXPECT_DOUBLE_EQ(mix::body_area(box.get()), 22);
    EXPECT_DOUBLE_EQ(mix::body_volume(box.get()), 6);
    EXPECT_EQ(mix::body_box(box.get()).min, OxGePoint3d(5, 6, 7));
    EXPECT_EQ(mix::body_box(box.get()).max, OxGePoint3d(6, 8, 10));

    const auto cylinder = Cylinder(2, 3, {1, 1, 1});
    const double side = 12 * std::numbers::pi;
    EXPECT_NEAR(mix::body_volume(cylinder.get()), 12 * std::numbers::pi, side * kFineTolerance);

    // A triangle of area 1/2 whose centroid goes round at radius 4/3.
    EXPECT_NEAR(mix::body_volume(Turned({{1, 0}, {2, 0}, {1, 1}}).get()), 4 * std::numbers::pi / 3, 0.05);

    EXPECT_EQ(mix::body_volume(Sheet(1, 2, {0, 0, 4}).get()), 0);
}

TEST(Kernel, AMirroredCopyFacesOutwardsAndLeavesTheOriginalAlone) {
    const auto box = Box({1, 2, 3});
    const auto copy = box->Copy();

    mix::transform_body(OxGeMatrix3d::scaling(-2), copy.get());

    EXPECT_DOUBLE_EQ(mix::body_volume(box.get()), 6);
    EXPECT_DOUBLE_EQ(mix::body_volume(copy.get()), 48);
    EXPECT_EQ(copy->Vertex(7).Position(), OxGePoint3d(-2, -4, -6));
    EXPECT_EQ(copy->Face(kTopFace).Tessellations().front().normals.front(), (GRxVector3f{0, 0, -1}));
}

TEST(Kernel, TheShapeDigestFollowsEveryChangeOfTheFacets) {
    const auto sheet = Sheet(1, 1);
    const auto moved = sheet->Copy();
    EXPECT_EQ(moved->ShapeDigest(), sheet->ShapeDigest());

    moved->TransformBy(OxGeMatrix3d::scaling(2));
    EXPECT_EQ(moved->ShapeDigest(), Sheet(2, 2)->ShapeDigest());

    sheet->Face(0).SetTessellations(moved->Face(0).Tessellations());
    EXPECT_NE(sheet->ShapeDigest(), Sheet(1, 1)->ShapeDigest());
    EXPECT_NE(sheet->ShapeDigest(), moved->ShapeDigest());
}

TEST(Kernel, FacetsOfSeveralBodiesAreJoinedAtTheNearestTolerance) {
    const auto sheet = Sheet(1, 1);
    const auto cylinder = Cylinder(1, 1);
    sheet->Face(0).SetTessellations({});
    const std::array bodies{sheet.get(), cylinder.get()};
    const MIxSynchronizedDualCurrency currency(bodies);

    std::vector<double> tolerances;
    PMxPartNodeFacetUtil::GetTolerances(currency, tolerances);
    EXPECT_THAT(tolerances, ElementsAre(kFineTolerance, kCoarseTolerance));

    // A prism over n corners has 4n - 4 triangles; the two tolerances take 32 and 10 corners.
    EXPECT_EQ(FacetsOf(currency, 0).indices.size(), 3 * 124);
    const BRK::Facets coarse = FacetsOf(currency, 1);
    EXPECT_EQ(coarse.indices.size(), 3 * 36);
    EXPECT_EQ(coarse.indices.back(), coarse.vertices.size() - 1);
}

}  // namespace
