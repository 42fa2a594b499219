/*
 * Checks which meshes a part has as children, in what order, under which ids and with which
 * colours. Each test fills a part through the fixture, produces it with a source geometry option
 * and reads the children back. The position of a child matters throughout: it goes into the ids,
 * and it stays the same when a neighbour cannot be made.
 */
#include <memory>
#include <string>
#include <vector>

#include "builders/ClientGraphics.h"
#include "builders/MeshFeatures.h"
#include "geometry/mesh/MeshFixture.h"
#include "kvx/api/Exceptions.h"
#include "structure/part/VelkorPart.h"

namespace {

using namespace samples;
using KVX::IPolygonMesh;
using testing::Each;
using testing::ElementsAre;

using MeshChildren = MeshFixture;
using Geometry = SourceGeometryOptionsEnum;

TEST_F(MeshChildren, FollowTheSourceGeometryOption) {
    part.AddSolid(L"Pin", Cylinder(1, 1));
    // A body without tessellations is missing among the meshes but still listed as a brep.
    part.AddSolid(L"Unshown", Sheet(1, 1)).Shape().Face(0).SetTessellations({});
    // Feature and body have different names because the two forms use different ones: the brep is
    // labelled "Skin" and the mesh "Skin body".
    part.AddSurfaceFeature(L"Skin", L"Skin body", Sheet(1, 1));
    AddMeshFeature(part, L"Scan", {Tetrahedron(1)});
    ClientGraphicsBuilder(part, L"Arrow").Add(UnitTriangle());

    // A mesh's label is in brackets.
    const struct {
        Geometry geometry;
        // A cylinder has three faces, hence three times "[Pin]" by face, where the surface gives
        // no mesh at all. The scan and the client graphics come in every row, even in the last,
        // whose value asks for none of the other forms.
        std::string children;
    } cases[] = {
        {Geometry::kBreps, "Pin Unshown Skin [Scan] [Arrow] "},
        {Geometry::kBodyMeshes, "[Pin] [Scan] [Skin body] [Arrow] "},
        {Geometry::kFaceMeshes, "[Pin] [Pin] [Pin] [Scan] [Arrow] "},
        {Geometry::kBrepsAndBodyMeshes, "Pin Unshown Skin [Pin] [Scan] [Skin body] [Arrow] "},
        {Geometry{7}, "[Scan] [Arrow] "},
    };
    for (const auto& c : cases) {
        const Graph graph = Produce(part, {.geometry = c.geometry, .on = {&Options::SetExportClientGraphics}});
        std::string children;
        for (KVX::IObject* child : graph.Children(graph.Only<KVX::IPart>())) {
            const std::string label = KVX::UTF8String(child->Label()).Str();
            children += (dynamic_cast<IPolygonMesh*>(child) != nullptr ? "[" + label + "]" : label) + " ";
        }
        EXPECT_EQ(children, c.children);
    }
}

// With both kinds the two breps are children 0 and 1, the mesh of Body1 is 2, the scans are 3 and
// 4, and Loose is 5. The index stands twice after the name, as in "Body1_22". The scans have no
// name in their ids and count from 0 by themselves.
TEST_F(MeshChildren, IdsJoinThePathTheNameAndTheChildIndex) {
    part.AddSolid(L"Body1", Box({1, 1, 1}));
    part.AddSurface(L"Loose", Sheet(1, 1));
    AddMeshFeature(part, L"Scan", {Tetrahedron(1), Tetrahedron(1)});

    EXPECT_THAT(Produce(part, {.geometry = Geometry::kBrepsAndBodyMeshes}).Ids<IPolygonMesh>(),
                ElementsAre(R"(C:\p\Bracket.vkp\Body1_22)", R"(C:\p\Bracket.vkp\0)", R"(C:\p\Bracket.vkp\1)",
                            R"(C:\p\Bracket.vkp\Loose_55)"));

    // Without a path the ids have no prefix, and the index stands after the name only once.
    auto& nameless = host.NewPart(L"");
    nameless.AddSolid(L"Body1", Box({1, 1, 1}));
    AddMeshFeature(nameless, L"Scan", {Tetrahedron(1)});
    const Production production(nameless, {.geometry = Geometry::kBodyMeshes});
    EXPECT_EQ(production.Root<KVX::IPart>().Child(0).Id(), "Body1_0");
    EXPECT_EQ(production.Root<KVX::IPart>().Child(1).Id(), "0");
}

TEST_F(MeshChildren, OfPartsThatShareAPathHaveIdsThatDoNotDependOnTheOrderOfRequests) {
    const Production production(part, {.geometry = Geometry::kBodyMeshes});
    const auto body = part.AddSolid(L"Bead", Box({1, 1, 1}));
    const auto beads = [&] {
        auto made = std::make_unique<VelkorPart>(&part.Document(), u"Welds", false, /*weldment=*/true, false);
        made->SetBodies({{.body = &body.Shape(), .name = L"Bead", .bodyNode = body.SceneNode().GetTarget()}});
        return made;
    };
    const auto first = beads();
    const auto second = beads();

    // The part made second is asked first and must still get the "~2". Were the suffix given out
    // on request, the two ids would be swapped.
    EXPECT_EQ(second->Child(0).Id(), R"(Welds\~2\Bead_00)");
    EXPECT_EQ(first->Child(0).Id(), R"(Welds\Bead_00)");
}

TEST_F(MeshChildren, AGroupedSurfaceIsOneMeshAndAnyOtherOnePerRecord) {
    part.Colour(blue);
    // The two sheets have areas 1 and 2, so the one mesh of the group must measure 3. Its own red
    // wins over the blue of the part, which the ungrouped surface takes.
    part.AddSurfaceFeature(L"Quilt", L"Patches", Sheet(1, 1)).Add(Sheet(2, 1, {1, 0, 0})).Group().Colour(red);
    part.AddSurface(L"First", Sheet(4, 1));
    // A hidden surface is still delivered as a mesh, only with its visibility off.
    part.AddSurface(L"Second", Sheet(5, 1)).Hide();

    const Graph graph = Produce(part, {.geometry = Geometry::kBodyMeshes});

    ASSERT_THAT(graph.Labels<IPolygonMesh>(), ElementsAre("Patches", "First", "Second"));
    EXPECT_DOUBLE_EQ(Measure(graph.Find<IPolygonMesh>("Patches")).area, 3);
    EXPECT_EQ(graph.Find<IPolygonMesh>("Patches").Styles(), StylesOf(red));
    EXPECT_THAT(PolygonStylesOf(graph.Find<IPolygonMesh>("First")), Each(StylesOf(blue)));
    EXPECT_FALSE(graph.Find<IPolygonMesh>("Second").IsVisible());
}

TEST_F(MeshChildren, EveryPatchOfAnUngroupedSurfaceThatGivesFacetsIsDeliveredOnce) {
    // The areas are different powers of two, so each sum tells which patches are in it: 12 can
    // only be 4 + 8. This sheet of 32 has no facets and, like the wire, must not show up in any
    // sum.
    auto bare = Sheet(32, 1);
    bare->Face(0).SetTessellations({});
    part.AddSurfaceFeature(L"Quilt", L"Patch", Sheet(1, 1))
        .Add(Wire({{0, 0, 0}, {1, 0, 0}}))
        .Add(Sheet(2, 1))
        .Add(std::move(bare));
    // A surface of no feature has one record, however many patches it has.
    part.AddSurface(L"Loose", Sheet(4, 1)).Add(Sheet(8, 1));
    part.AddSurface(L"Other", Sheet(16, 1));

    const Graph graph = Produce(part, {.geometry = Geometry::kBodyMeshes});

    std::vector<double> areas;
    for (const IPolygonMesh* mesh : graph.All<IPolygonMesh>()) areas.push_back(Measure(*mesh).area);
    EXPECT_THAT(areas, ElementsAre(1, 2, 12, 16));
}

TEST_F(MeshChildren, ASurfaceWithoutFacetsCannotBeMadeAndLeavesItsNeighboursAlone) {
    part.AddSurface(L"Wire", Wire({{0, 0, 0}, {1, 0, 0}}));
    part.AddSurface(L"Sheet", Sheet(1, 1));

    const Production production(part, {.geometry = Geometry::kBodyMeshes});
    auto& root = production.Root<KVX::IPart>();

    // The wire keeps its place as child 0 and fails only when it is asked for. The sheet therefore
    // stays child 1 and can still be loaded after the exception.
    EXPECT_THAT([&] { root.Child(0); },
                testing::ThrowsMessage<KVX::GeneralException>(testing::StrEq("Invalid IObject")));
    EXPECT_EQ(production.Load(root.Child(1).Id()).Label(), "Sheet");
}

}  // namespace
