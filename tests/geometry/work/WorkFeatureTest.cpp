#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "builders/SketchBuilder.h"
#include "builders/WorkFeatures.h"
#include "geometry/work/VelkorWorkPlane.h"
#include "support/CurveReading.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using KVX::IWorkAxis;
using KVX::IWorkFeature;
using KVX::IWorkPlane;
using KVX::IWorkPoint;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr OxGeVector3d kZ = OxGeVector3d::kZAxis;
constexpr KVX::FilterOptions kAllWorkFeatures{.workPlanes = true, .workAxes = true, .workPoints = true};

bool HasXDirection(const IWorkPlane& plane) {
    OxGeVector3d direction;
    return plane.XDirection(direction.x, direction.y, direction.z);
}

class WorkFeatures : public testing::Test {
protected:
    Host host;
    PartBuilder& part = host.NewPart(LR"(C:\work\Plate.vkp)");
};

TEST(WorkPlaneRectangle, IsTheShadowOfTheBoxWithAMargin) {
    const OxGeBoundBox3d box{.min = {0, 0, 0}, .max = {10, 20, 4}};
    const struct {
        OxGeBoundBox3d box;
        OxGePlane plane;
        std::array<OxGePoint3d, 4> corners;
    } cases[] = {
        {box, {{0, 0, 0}, kZ}, {{{-0.5, -1, 0}, {10.5, -1, 0}, {10.5, 21, 0}, {-0.5, 21, 0}}}},
        {box, {{3, 0, 0}, {1, 0, 0}}, {{{3, -1, -0.2}, {3, 21, -0.2}, {3, 21, 4.2}, {3, -1, 4.2}}}},
        {box, {{0, 3, 0}, {0, 1, 0}}, {{{-0.5, 3, -0.2}, {10.5, 3, -0.2}, {10.5, 3, 4.2}, {-0.5, 3, 4.2}}}},
        {{}, {{1, 2, 3}, kZ}, {{{0, 0, 3}, {0, 0, 3}, {0, 0, 3}, {0, 0, 3}}}},
    };
    for (const auto& row : cases) EXPECT_EQ(ComputeWorkPlaneRectangle(row.box, row.plane), row.corners);
}

TEST(WorkPlaneOfAnAnnotation, HasADirectionButNoExtents) {
    const VelkorWorkPlane plane("id", {1, 2, 3}, kZ, "Plane0", {0, 1, 0}, true);

    EXPECT_EQ(Read(plane, &IWorkPlane::Origin), OxGePoint3d(1, 2, 3));
    EXPECT_EQ(Read(plane, &IWorkPlane::XDirection), OxGePoint3d(0, 1, 0));
    EXPECT_THAT(Corners(plane), IsEmpty());
}

TEST_F(WorkFeatures, APartBoundsItsPlanesByItsBodiesAndLengthensItsAxes) {
    part.AddBox({4, 20, 5}).AddBox({4, 1, 1}, {6, 0, 0});
    const auto hostPlane = AddWorkPlane(part, L"Base", {7, 7, 0}, kZ * 3);
    AddWorkAxis(part, L"Hinge", {0, 0, 0}, {10, 0, 0});
    AddWorkPoint(part, L"Pivot", {1, 2, 3})->SetVisible(false);

    const Graph graph = Produce(part, {.filter = kAllWorkFeatures});

    const auto& plane = graph.Find<IWorkPlane>("Base");
    EXPECT_EQ(plane.Id(), graph.Root<KVX::IPart>().Id() + "\\WorkPlane" + std::to_string(hostPlane->GetId()));
    EXPECT_EQ(Read(plane, &IWorkPlane::Origin), OxGePoint3d(-0.5, -1, 0));
    EXPECT_EQ(Read(plane, &IWorkPlane::Normal), OxGePoint3d(0, 0, 1));
    EXPECT_EQ(Read(plane, &IWorkPlane::XDirection), OxGePoint3d(1, 0, 0));
    EXPECT_THAT(Corners(plane), ElementsAre(OxGePoint3d(-0.5, -1, 0), OxGePoint3d(10.5, 21, 0)));
    const auto& axis = graph.Find<IWorkAxis>("Hinge");
    EXPECT_EQ(Read(axis, &IWorkAxis::Origin), OxGePoint3d(-5, 0, 0));
    EXPECT_EQ(Read(axis, &IWorkAxis::EndPoint), OxGePoint3d(30, 0, 0));
    EXPECT_EQ(Read(axis, &IWorkAxis::Direction), OxGePoint3d(35, 0, 0));
    EXPECT_TRUE(axis.IsVisible());
    const auto& point = graph.Find<IWorkPoint>("Pivot");
    EXPECT_EQ(Read(point, &IWorkPoint::Origin), OxGePoint3d(1, 2, 3));
    EXPECT_FALSE(point.IsVisible());
}

TEST_F(WorkFeatures, APlaneOfAPartWithoutBodiesShrinksToAPoint) {
    AddWorkPlane(part, L"Base", {7, 7, 2}, kZ);

    const Graph graph = Produce(part, {.filter = kAllWorkFeatures});

    EXPECT_THAT(Corners(graph.Only<IWorkPlane>()), ElementsAre(OxGePoint3d(0, 0, 2), OxGePoint3d(0, 0, 2)));
    EXPECT_FALSE(HasXDirection(graph.Only<IWorkPlane>()));
}

TEST_F(WorkFeatures, ThoseWithoutHostGeometryLieAtTheOrigin) {
    FWxSceneDoc& document = part.AddBox({1, 1, 1}, {5, 5, 5});
    document.NewSceneNode<UCxWorkplaneNode>(document.GetComponentNode(), RSeRef<RDxPlane>());
    document.NewSceneNode<UCxWorkaxisNode>(document.GetComponentNode(), RSeRef<RDxLine3>());
    document.NewSceneNode<UCxWorkpointNode>(document.GetComponentNode(), RSeRef<RDxPoint3>());

    const Graph graph = Produce(part, {.filter = kAllWorkFeatures});

    ASSERT_EQ(graph.All<IWorkFeature>().size(), 3U);
    for (const auto* feature : graph.All<IWorkFeature>()) {
        EXPECT_EQ(Read(*feature, &IWorkFeature::Origin), OxGePoint3d());
    }
    EXPECT_EQ(Read(graph.Only<IWorkAxis>(), &IWorkAxis::EndPoint), OxGePoint3d());
    EXPECT_THAT(Corners(graph.Only<IWorkPlane>()), IsEmpty());
    EXPECT_FALSE(HasXDirection(graph.Only<IWorkPlane>()));
}

TEST_F(WorkFeatures, EachKindHasItsSwitchAndAllFollowTheSketches) {
    AddWorkPoint(part, L"Point", {});
    AddWorkPlane(part, L"Plane", {}, kZ);
    AddWorkAxis(part, L"Axis", {}, {1, 0, 0});
    SketchBuilder(part, L"Sketch");
    const struct {
        Settings settings;
        std::vector<std::string> children;
    } cases[] = {
        {{.filter = {.workPlanes = true}}, {"Plane"}},
        {{.filter = {.workAxes = true}}, {"Axis"}},
        {{.filter = {.sketches = true, .workPlanes = true, .workPoints = true}}, {"Sketch", "Point", "Plane"}},
        {{.withoutFilter = true}, {"Sketch"}},
        {{.geometry = SourceGeometryOptionsEnum::kBodyMeshes, .filter = kAllWorkFeatures}, {}},
    };
    for (const auto& row : cases) {
        const Graph graph = Produce(part, row.settings);
        EXPECT_EQ(Graph::LabelsOf(graph.Children<KVX::IGeometry>(graph.Root<KVX::IPart>())), row.children);
    }
}

TEST_F(WorkFeatures, OneThatADesignViewHidesIsAMemberOfItEvenWhenTheyAreNamedAlike) {
    const auto pivot = AddWorkPoint(part, L"Pivot", {});
    DesignViewBuilder(part, L"WorkPoint" + std::to_wstring(pivot->GetId())).Hide(pivot);

    const Graph graph = Produce(part, {.filter = {.pmiAndViews = true, .workPoints = true}});

    const auto& view = graph.Only<KVX::IView>();
    EXPECT_EQ(graph.Only<IWorkPoint>().Id(), view.Id() + "~2");
    EXPECT_THAT(view.Member(0), ElementsAre(graph.Only<IWorkPoint>().Id()));
    EXPECT_FALSE(view.IsMemberVisible(0));
}

}  // namespace
