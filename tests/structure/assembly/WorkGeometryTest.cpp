/*
 * Checks how large the work planes of an assembly are drawn and where work features and sketches
 * stand among its children. The extents of a plane come from what it is constrained to, so a test
 * makes a plane, constrains it, and only then reads the box or produces the assembly. Flat boxes
 * are first checked by themselves, because the extents of axes and planes further down depend on
 * how those are grown.
 */
#include <vector>

#include <gmock/gmock.h>

#include "builders/Host.h"
#include "builders/SketchBuilder.h"
#include "builders/WorkFeatures.h"
#include "host/scene/SMxSceneTagMap.h"
#include "host/scene/UCxWorkFeatureNode.h"
#include "structure/assembly/VelkorAssembly.h"
#include "structure/assembly/WorkGeometryExtents.h"
#include "support/CurveReading.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;
using Points = std::vector<OxGePoint3d>;

constexpr OxGeVector3d kZ = OxGeVector3d::kZAxis;

// Turns a box into a list that can be compared, with no points for an empty box. A box of one
// point gives that point twice, so the two cases stay apart.
Points MinAndMax(const OxGeBoundBox3d& box) { return box.isEmpty() ? Points{} : Points{box.min, box.max}; }

class AssemblyWorkGeometry : public testing::Test {
protected:
    // The plane stands at (50, 50, 0), away from the constrained geometry, so its own position
    // would show if it were counted.
    RSeRef<RDxPlane> NewPlane() { return AddWorkPlane(frame, L"Plane", {50, 50, 0}, kZ); }
    static Points Extents(RSeRef<RDxPlane> plane) {
        return MinAndMax(VelkorAssembly::ComputeWorkGeometryExtents(plane));
    }

    Host host;
    PartBuilder& block = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({2, 4, 1});
    AssemblyBuilder& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
};

// The first extent in the order x, y, z that is not flat is added to each flat axis. From (1, 1,
// 1) to (3, 4, 1) that is 2, not 3, so z ends at 1 + 2 = 3. A width of 1e-6 counts as flat and
// grows by the 2 of y. A single point has no extent to grow by and stays as it is.
TEST(DegenerateBox, GrowsAlongItsFlatAxesByItsFirstExtent) {
    const struct {
        OxGeBoundBox3d box;
        Points inflated;
    } cases[] = {
        {{{1, 1, 1}, {3, 4, 5}}, {{1, 1, 1}, {3, 4, 5}}}, {{{1, 1, 1}, {3, 4, 1}}, {{1, 1, 1}, {3, 4, 3}}},
        {{{0, 0, 0}, {5, 0, 0}}, {{0, 0, 0}, {5, 5, 5}}}, {{{0, 0, 0}, {1e-6, 2, 7}}, {{0, 0, 0}, {2 + 1e-6, 2, 7}}},
        {{{1, 1, 1}, {1, 1, 1}}, {{1, 1, 1}, {1, 1, 1}}}, {{}, {{0, 0, 0}, {0, 0, 0}}},
    };
    // Each row is copied because the box is changed in place and the table is constant.
    for (auto row : cases) {
        InflateDegenerateBox(row.box);
        EXPECT_EQ(MinAndMax(row.box), row.inflated);
    }
}

TEST_F(AssemblyWorkGeometry, OccurrencesCountInPlaceOfTheGeometryOfTheirConstraint) {
    const auto plane = NewPlane();
    // The far point would stretch the box to 99 if it counted, but the occurrence on the other
    // side of the constraint takes its place. The three blocks reach x = 8 + 2 = 10, y = 4 and z =
    // 5 + 1 = 6.
    Constrain(plane, {{}, AddWorkPoint(frame, L"Far", {99, 99, 99})}, {frame.Add(block), {}});
    Constrain(plane, {frame.Add(block, Translation(8, 0, 0)), {}}, {frame.Add(block, Translation(0, 0, 5)), {}});

    EXPECT_EQ(Extents(plane), (Points{{0, 0, 0}, {10, 4, 6}}));
}

TEST_F(AssemblyWorkGeometry, OtherWorkFeaturesCountWhereTheirNodesPlaceThem) {
    const auto axis = AddWorkAxis(frame, L"Axis", {0, 0, 0}, {5, 0, 0});
    // The node moves the axis to (1, 1, 1), so it ends at (6, 1, 1). Its length of 5 then fills
    // the flat axes up to (6, 6, 6).
    SMxDataUtil::SceneNodeOf<UCxWorkaxisNode>(axis)->SetTransform(Translation(1, 1, 1));
    const auto copyOfAxis = frame.Document().NewNode<RDxLine3>(OxGeLineSeg3d());
    // The copy has only a default segment of its own, so the expected box has to come from the
    // original and its node.
    copyOfAxis->SetOriginal(axis);
    const struct {
        const char* name;
        RSeRef<RDxGeometry3> other;
        Points extents;
    } cases[] = {
        {"axis", axis, {{1, 1, 1}, {6, 6, 6}}},
        {"copy", copyOfAxis, {{1, 1, 1}, {6, 6, 6}}},
        {"plane", AddWorkPlane(frame, L"Flat", {0, 0, 3}, kZ), {{-1, -1, 3}, {1, 1, 5}}},
        {"point", AddWorkPoint(frame, L"Point", {1, 2, 3}), {{1, 2, 3}, {1, 2, 3}}},
        {"no work feature", frame.Document().NewNode<RDxPoint3>(), {}},
        {"nothing", {}, {}},
    };
    for (const auto& row : cases) {
        // A new plane for each row keeps the constraints of earlier rows out of the extents.
        const auto plane = NewPlane();
        ConstrainTo(plane, row.other);
        EXPECT_EQ(Extents(plane), row.extents) << row.name;
    }
    EXPECT_THAT(Extents(NewPlane()), IsEmpty());
}

TEST_F(AssemblyWorkGeometry, SketchesAndThenWorkFeaturesFollowTheOccurrences) {
    FWxSceneDoc& document = frame;
    // A node without a plane must be passed over: the expected children below have no entry for
    // it.
    document.NewSceneNode<UCxWorkplaneNode>(document.GetComponentNode(), RSeRef<RDxPlane>());
    const auto plane = NewPlane();
    AddWorkAxis(frame, L"Axis", {}, {0, 0, 1});
    AddWorkPoint(frame, L"Point", {})->SetVisible(false);
    SketchBuilder(frame, L"Layout").Line({0, 0}, {1, 0}, {1, 0, 0, 1});
    // The occurrence is added last but has to come first among the children.
    ConstrainTo(plane, frame.Add(block, Translation(10, 0, 0)));
    KVX::FilterOptions filter{.sketches = true, .workPlanes = true, .workAxes = true, .workPoints = true};
    {
        const Graph graph = Produce(frame, {.filter = filter});
        auto& assembly = graph.Root<KVX::IAssembly>();

        EXPECT_THAT(Graph::LabelsOf(graph.Children(assembly)),
                    ElementsAre("Block:1", "Layout", "Plane", "Axis", "Point"));
        // The block spans x from 10 to 12 and y from 0 to 4. The plane goes beyond it by a
        // twentieth of each extent on both sides, 0.1 in x and 0.2 in y, and stays at its own
        // height of 0.
        EXPECT_EQ(Corners(graph.Only<KVX::IWorkPlane>()), (Points{{9.9, -0.2, 0}, {12.1, 4.2, 0}}));
        EXPECT_FALSE(graph.Only<KVX::IWorkPoint>().IsVisible());
        EXPECT_THAT(assembly.StyleSet(), testing::Contains(graph.Only<KVX::ICurve>().Styles().At(0)));
    }
    EXPECT_THAT(Produce(frame).Labels<KVX::IGeometry>(), ElementsAre("Solid1"));
    // This outranks the filters that are still on: neither the work features nor the solid of the
    // block may come through.
    filter.structureOnly = true;
    EXPECT_THAT(Produce(frame, {.filter = filter}).All<KVX::IGeometry>(), IsEmpty());
}

}  // namespace
