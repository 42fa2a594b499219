/*
 * Exercises the option that turns client graphics, the display list items held in groups of a
 * scene, into polygon meshes. Tests fill groups through ClientGraphicsBuilder, produce the
 * document with the option on and match the meshes to the items by order or by label. The first
 * tests are tables of items with the polygons or normals expected of them, including items whose
 * indices are missing or out of range. The later ones cover labels, placement, styles and ids,
 * where ids can clash with each other or with that of a body.
 */
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "builders/ClientGraphics.h"
#include "builders/MeshFeatures.h"
#include "builders/Placements.h"
#include "geometry/mesh/MeshFixture.h"
#include "host/scene/SMxDisplayList.h"
#include "kvx/api/IBrep.h"
#include "kvx/api/IRenderStyle.h"
#include "structure/assembly/AssemblyReading.h"

namespace {

using namespace samples;
using KVX::IPolygon;
using KVX::IPolygonMesh;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using ClientGraphics = MeshFixture;
using Content = SMxDisplayListIndexedMesh::Content;
using Style = SMxDisplayListIndexedMesh::EStyle;

// The geometry mode is left unset. The test of clashing ids relies on a body still coming as a
// B-rep then.
const Settings kWithGraphics{.on = {&Options::SetExportClientGraphics}};

TEST_F(ClientGraphics, EveryPrimitiveComesAsTriangles) {
    using Lists = std::vector<IndexList>;
    const SMxNormalSet one{{0, 0, 1}};
    const SMxNormalSet two{{0, 0, 1}, {0, 1, 0}};
    // Enough for every index below.
    const SMxCoordinateSet ten(RSeVector<GRxPoint3f>(10));
    const SMxNormalSet tenNormals(RSeVector<GRxVector3f>(10, {0, 0, 1}));
    // Segments become triangles with the first end doubled: 4, 7, 9, 2, 1 gives (4, 4, 7) and (9,
    // 9, 2), and the odd 1 is dropped. A fan over 5, 6, 7, 8 gives (5, 6, 7) and (5, 7, 8), a
    // strip (5, 6, 7) and (6, 7, 8) with no corners swapped. Other items are read in threes, and a
    // rest of fewer than three is dropped. The last two items have too few indices for a triangle
    // and expect empty lists.
    const struct {
        Content item;
        Lists vertices;
        // Normal indices are used where a polygon has all of its own. The segments have three: the
        // first takes 1 and 0, the second would need a fourth and so falls back to its coordinate
        // indices 9, 9, 2. Without normal indices the coordinate indices serve too, except that a
        // single normal for a single triangle is used at all three corners.
        Lists normals;
        // Coordinate indices also stand in for missing texture indices. The fan has its own, 3, 2,
        // 1, 0, which are spread just like its vertices.
        Lists textures;
    } cases[] = {
        {.item = {.style = Style::kSegments,
                  .coordinates = ten,
                  .coordinateIndices = {4, 7, 9, 2, 1},
                  .normalIndices = {1, 0, 1}},
         .vertices = {{4, 4, 7}, {9, 9, 2}},
         .normals = {{1, 1, 0}, {9, 9, 2}},
         .textures = {{4, 4, 7}, {9, 9, 2}}},
        {.item = {.style = Style::kTriangleFan,
                  .coordinates = ten,
                  .coordinateIndices = {5, 6, 7, 8},
                  .texCoordIndices = {3, 2, 1, 0}},
         .vertices = {{5, 6, 7}, {5, 7, 8}},
         .normals = {{5, 6, 7}, {5, 7, 8}},
         .textures = {{3, 2, 1}, {3, 1, 0}}},
        {.item = {.style = Style::kTriangleStrip,
                  .coordinates = ten,
                  .coordinateIndices = {5, 6, 7, 8},
                  .normals = tenNormals},
         .vertices = {{5, 6, 7}, {6, 7, 8}},
         .normals = {{5, 6, 7}, {6, 7, 8}},
         .textures = {{5, 6, 7}, {6, 7, 8}}},
        {.item = {.coordinates = ten, .coordinateIndices = {3, 4, 5, 6, 7, 8, 9}, .normals = tenNormals},
         .vertices = {{3, 4, 5}, {6, 7, 8}},
         .normals = {{3, 4, 5}, {6, 7, 8}},
         .textures = {{3, 4, 5}, {6, 7, 8}}},
        {.item = {.coordinates = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .coordinateIndices = {0, 1, 2}, .normals = one},
         .vertices = {{0, 1, 2}},
         .normals = {{0, 0, 0}},
         .textures = {{0, 1, 2}}},
        {.item = {.coordinates = ten,
                  .coordinateIndices = {3, 4, 5, 6, 7, 8},
                  .normals = two,
                  .normalIndices = {1, 0, 1, 0, 1, 0}},
         .vertices = {{3, 4, 5}, {6, 7, 8}},
         .normals = {{1, 0, 1}, {0, 1, 0}},
         .textures = {{3, 4, 5}, {6, 7, 8}}},
        {.item = {.style = Style{4},
                  .coordinates = ten,
                  .coordinateIndices = {3, 4, 5},
                  .normals = two,
                  .normalIndices = {1, 0, 1}},
         .vertices = {{3, 4, 5}},
         .normals = {{1, 0, 1}},
         .textures = {{3, 4, 5}}},
        {.item = {.style = Style::kTriangleStrip, .coordinateIndices = {0}}},
        {.item = {.style = Style::kTriangleFan}},
    };
    const ClientGraphicsBuilder group(part);
    for (const auto& c : cases) group.Add(c.item);

    // The segments name normals, and all name texture vertices, that the items lack.
    const Production production(part, kWithGraphics);
    auto& root = production.Root<KVX::IPart>();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Children follow the order in which the items were added, so child i belongs to case i.
        const auto& mesh = production.Load<IPolygonMesh>(root.Child(i).Id());
        EXPECT_EQ(IndicesOf(mesh, &IPolygon::VertexIndices), cases[i].vertices);
        EXPECT_EQ(IndicesOf(mesh, &IPolygon::NormalIndices), cases[i].normals);
        EXPECT_EQ(IndicesOf(mesh, &IPolygon::TextureIndices), cases[i].textures);

        std::unique_ptr<IPolygon> polygon;
        EXPECT_THROW(mesh.PolygonAt(mesh.PolygonCount(), polygon), std::out_of_range);
        // There is no texture set to read from, although the polygons do have texture indices.
        EXPECT_THROW(mesh.VertexTextureSetAt(0), std::out_of_range);
        // A vertex or normal past the end reads as a default value, whereas a polygon past the end
        // throws.
        EXPECT_EQ(mesh.VertexAt(mesh.VertexCount()), KVX::PolygonVertex());
        EXPECT_EQ(mesh.VertexNormalAt(mesh.VertexNormalCount()), KVX::Normal());
    }
}

TEST_F(ClientGraphics, AListWithoutNormalIndicesHasANormalPerTriangleOnlyWhenItHasOneForEachAndNotForEachVertex) {
    const struct {
        Content item;
        // Tells how the test picks the normal that a corner should have: by the number of the
        // triangle, or by the vertex index of the corner.
        bool perTriangle;
    } cases[] = {
        {.item = TriangleList(Cube(2), ListNormals::kPerVertex), .perTriangle = false},
        {.item = TriangleList(Cube(2), ListNormals::kPerTriangle), .perTriangle = true},
        // As many triangles as vertices: the normals are taken for the vertices'.
        {.item = TriangleList(Tetrahedron(1), ListNormals::kPerVertex), .perTriangle = false},
        // More normals than triangles and fewer than vertices: two corners share a coordinate, and the two that the
        // triangle uses have a normal each.
        {.item = {.coordinates = UnitTriangle().coordinates,
                  .coordinateIndices = SMxIndexSet({1, 0, 1}),
                  .normals = SMxNormalSet({{0, 0, 1}, {0, 1, 0}})},
         .perTriangle = false},
    };
    const ClientGraphicsBuilder group(part);
    for (const auto& c : cases) group.Add(c.item);

    const Graph graph = Produce(part, kWithGraphics);
    const auto meshes = graph.All<IPolygonMesh>();

    // The loop pairs meshes with cases by position, so a missing mesh has to stop the test here.
    ASSERT_EQ(meshes.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const IPolygonMesh& mesh = *meshes[i];
        const auto& meant = cases[i].item.normals.GetRef();
        const std::vector<IndexList> vertices = IndicesOf(mesh, &IPolygon::VertexIndices);
        const std::vector<IndexList> normals = IndicesOf(mesh, &IPolygon::NormalIndices);
        ASSERT_EQ(normals.size(), vertices.size());
        for (std::uint32_t triangle = 0; triangle < vertices.size(); ++triangle) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                // In the last case the corners 1, 0, 1 must read (0, 1, 0), (0, 0, 1), (0, 1, 0).
                // Taken per triangle, all three would read (0, 0, 1). Comparing the normals and
                // not their indices leaves the mesh free to number them as it likes.
                const GRxVector3f& expected = meant.at(cases[i].perTriangle ? triangle : vertices[triangle][corner]);
                const KVX::Normal read = mesh.VertexNormalAt(normals[triangle].at(corner));
                EXPECT_THAT((std::array{read.x, read.y, read.z}), ElementsAre(expected.x, expected.y, expected.z))
                    << "triangle " << triangle << ", corner " << corner;
            }
        }
    }
}

TEST_F(ClientGraphics, APolygonThatNamesAVertexOrNormalThatTheItemLacksIsLeftOut) {
    const SMxCoordinateSet four{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    const SMxNormalSet two{{0, 0, 1}, {0, 0, 1}};
    // With four coordinates, 4 and 40 name none. The strip 0, 1, 2, 40, 3 spells (0, 1, 2), (1, 2,
    // 40) and (2, 40, 3), so one triangle is left. The fan starts at 40, which spoils both of its
    // triangles. In the last item the vertices are all good, but the second triangle names normal
    // 2 where there are just 0 and 1.
    const struct {
        Content item;
        std::vector<IndexList> vertices;
    } cases[] = {
        {.item = {.coordinates = four, .coordinateIndices = {0, 1, 2, 1, 40, 2, 1, 3, 2}},
         .vertices = {{0, 1, 2}, {1, 3, 2}}},
        {.item = {.style = Style::kTriangleStrip, .coordinates = four, .coordinateIndices = {0, 1, 2, 40, 3}},
         .vertices = {{0, 1, 2}}},
        {.item = {.style = Style::kTriangleFan, .coordinates = four, .coordinateIndices = {40, 1, 2, 3}}},
        {.item = {.style = Style::kSegments, .coordinates = four, .coordinateIndices = {0, 4, 2, 3}},
         .vertices = {{2, 2, 3}}},
        {.item = {.coordinates = four,
                  .coordinateIndices = {0, 1, 2, 1, 3, 2},
                  .normals = two,
                  .normalIndices = {0, 1, 0, 1, 2, 0}},
         .vertices = {{0, 1, 2}}},
    };
    AssemblyBuilder& frame = host.NewAssembly(LR"(C:\p\Frame.vka)");
    // The assembly has no components, so there too the meshes come from the graphics alone.
    for (FWxSceneDoc* document : std::vector<FWxSceneDoc*>{&part.Document(), &frame.Document()}) {
        const ClientGraphicsBuilder group(*document);
        for (const auto& c : cases) group.Add(c.item);

        const Graph graph = Produce(*document, kWithGraphics);
        const auto meshes = graph.All<IPolygonMesh>();

        // An item that loses all its polygons, such as the fan, still gives a mesh.
        ASSERT_EQ(meshes.size(), std::size(cases));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(IndicesOf(*meshes[i], &IPolygon::VertexIndices), cases[i].vertices);
        }
    }
}

TEST_F(ClientGraphics, ItemsOfVisibleGroupsAreNumberedWhateverTheyAre) {
    const auto list = part.Document().GetRSeDb().New<SMxDisplayList>();
    // The nested list between the two triangles gives no mesh, but takes up number 1.
    const auto first = ClientGraphicsBuilder(part).Add(UnitTriangle()).AddItem(list).Add(UnitTriangle());
    ClientGraphicsBuilder(part).Add(UnitTriangle()).Hide();
    ClientGraphicsBuilder(part, L"Arrow").Add(UnitTriangle());
    ClientGraphicsBuilder(part).Add(UnitTriangle());

    EXPECT_THAT(Produce(part).All<IPolygonMesh>(), IsEmpty());
    const Graph graph = Produce(part, kWithGraphics);

    // The numbers run on across groups: 0 to 2 in the first, 3 for the item that is labelled after
    // its group, then 4. The hidden group uses up no number.
    EXPECT_THAT(graph.Labels<IPolygonMesh>(),
                ElementsAre("ClientFeature0", "ClientFeature2", "Arrow", "ClientFeature4"));
    std::string numbers;
    // Goes from the group up to the topmost node and puts each number in front, so the text reads
    // from the top down.
    for (RSeRef<SMxSceneNode> node = first.Group(); node; node = node->GetParent()) {
        numbers.insert(0, std::to_string(node->GetId()));
    }
    // The id is that of the part, a slash, the numbers of the nodes and last the number of the
    // item, here 2, all without separators.
    EXPECT_EQ(graph.Ids<IPolygonMesh>().at(1), graph.Only<KVX::IPart>().Id().Str() + "/" + numbers + "2");
}

TEST_F(ClientGraphics, IdsWhoseNumbersRunTogetherStayApart) {
    // Group g with item 10 and group 10g + 1 with item 0 spell the same text. The latter has to be met first.
    FWxSceneDoc& document = part;
    // The new groups are hung beside the builder's own group, which stays empty and so takes no
    // item number.
    const auto graphics = ClientGraphicsBuilder(part).Group()->GetParent();
    const auto addGroup = [&](std::uint32_t id, int items) {
        // The node with the wanted number has to exist already, since the group is made for it.
        const auto shown = document.GetFragment().GetNode(id, true);
        const auto group = document.NewSceneNode<SMxCustomGraphicsGroupDLNode>(graphics, shown);
        group->SetDisplayList(document.GetRSeDb().New<SMxDisplayList>());
        for (int i = 0; i < items; ++i) {
            group->GetDisplayList()->Add(document.GetRSeDb().New<SMxDisplayListIndexedMesh>(UnitTriangle()));
        }
    };
    while (document.NewNode<RDxNode>()->GetId() < 201) continue;
    // The loop above has made nodes up to number 201, so both lookups find theirs. Group 201 takes
    // item 0, and the ten items of group 20 take 1 to 10. Thus 201 with 0 and 20 with 10 both
    // spell 2010.
    addGroup(201, 1);
    addGroup(20, 10);

    const auto ids = Produce(part, kWithGraphics).Ids<IPolygonMesh>();

    ASSERT_EQ(ids.size(), 11);
    EXPECT_THAT(ids.front(), EndsWith("2010"));
    // The first mesh keeps the plain id, and the one that comes later gets a suffix.
    EXPECT_EQ(ids.back(), ids.front() + "~2");
}

TEST_F(ClientGraphics, AMeshSpelledLikeABodyGivesWayToItInEveryModeWhicheverIsAskedForFirst) {
    ClientGraphicsBuilder(part).Add(UnitTriangle());
    const std::string meshId = Produce(part, kWithGraphics).Only<IPolygonMesh>().Id().Str();
    // The mesh's numbers run together into the number of a body of a large part.
    const auto number = std::stoul(meshId.substr(meshId.rfind('/') + 1));
    while (part.Document().GetFragment().ReserveId() + 1 < number) continue;
    // The last id reserved above is one below the number of the mesh, so the next one made equals
    // it. The assertion below confirms that the body is what got it.
    part.AddSolid(L"Block", Box({1, 1, 1}));
    const KVX::UTF8String brepId = Produce(part).Only<KVX::IBrep>().Id();
    ASSERT_EQ(brepId.Str(), meshId);

    for (const bool brepFirst : {true, false}) {
        SCOPED_TRACE(brepFirst ? "B-rep first" : "mesh first");
        const Production production(part, kWithGraphics);
        auto& root = production.Root<KVX::IPart>();
        ASSERT_EQ(root.ChildCount(), 2);
        const std::size_t first = brepFirst ? 0 : 1;
        // The two rounds differ just in which child is asked for first. The ids read afterwards
        // must be the same.
        root.Child(first);
        root.Child(1 - first);

        EXPECT_EQ(root.Child(0).Id(), brepId);
        EXPECT_EQ(root.Child(1).Id(), brepId + "~2");
        EXPECT_EQ(production.Load<KVX::IBrep>(brepId).Label(), u"Block");
        EXPECT_EQ(production.Load<IPolygonMesh>(brepId + "~2").Label(), u"ClientFeature0");
        production.Check();
    }

    // An assembly hides the body by a path that ends in its id, also where no B-rep is delivered: that path must not
    // hide the client graphics instead.
    auto& frame = host.NewAssembly(LR"(C:\p\Frame.vka)");
    // The path names the occurrence of the part in the frame and then the node of the body.
    DesignViewBuilder(frame, L"Master").Hide({{frame.Add(part)}, part.Body(0).Node()});
    // In the two modes without B-reps nothing delivered bears the id of the body, so the path ends
    // in a question mark instead of a label.
    const struct {
        SourceGeometryOptionsEnum geometry;
        const char* hidden;
    } cases[] = {{SourceGeometryOptionsEnum::kBreps, "Bracket:1/Block hidden"},
                 {SourceGeometryOptionsEnum::kBodyMeshes, "Bracket:1/? hidden"},
                 {SourceGeometryOptionsEnum::kFaceMeshes, "Bracket:1/? hidden"},
                 {SourceGeometryOptionsEnum::kBrepsAndBodyMeshes, "Bracket:1/Block hidden"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.geometry));
        const Graph graph = Produce(frame, {.geometry = expected.geometry, .on = {&Options::SetExportClientGraphics}});
        // The mesh gives way even in the modes where no B-rep takes up the plain id.
        EXPECT_EQ(graph.Find<IPolygonMesh>("ClientFeature0").Id(), brepId + "~2");
        EXPECT_THAT(OverridesOf(graph), ElementsAre(expected.hidden));
        KVX::IdSet path;
        bool visible = true;
        graph.Root<KVX::IAssembly>().VisibilityOverride(0, path, visible);
        EXPECT_EQ(path.At(path.Size() - 1), brepId);
    }
}

TEST_F(ClientGraphics, TheItemIsPlacedInItsGroupAndTheGroupInThePart) {
    const auto item = part.Document().GetRSeDb().New<SMxDisplayListIndexedMesh>(UnitTriangle());
    // The item's transform applies before the group's, so x becomes 2x + 5. The other way round it
    // would be 2(x + 5), and the row would end in 10.
    item->SetTransform(OxGeMatrix3d::scaling(2));
    ClientGraphicsBuilder(part).Place(Translation(5, 0, 0)).AddItem(item);

    const Graph graph = Produce(part, kWithGraphics);

    // The item's scaling doubles the triangle where it stands, and does not carry the group any further away.
    EXPECT_THAT(graph.Only<IPolygonMesh>().Transform()->Elements().front(), ElementsAre(2, 0, 0, 5));
    // The scaling stays in the transform, and the vertices are delivered as the item has them.
    EXPECT_EQ(graph.Only<IPolygonMesh>().VertexAt(1), (KVX::PolygonVertex{1, 0, 0}));
}

TEST_F(ClientGraphics, TheGroupsStyleWinsOverTheItemsMaterialAndThatOverItsColours) {
    Content coloured = UnitTriangle();
    coloured.colors = {kBlue, kRed, kBlue};
    const GRxMaterial green{.diffuse = {0, 1, 0, 1}};
    // Named and Shaded differ in the style name alone. A name that the document does not know is
    // passed over, so Shaded falls to the material and Coloured, which has none, to its colours.
    ClientGraphicsBuilder(part, L"Named").Style(L"Red").Add(coloured, green);
    ClientGraphicsBuilder(part, L"Shaded").Style(L"Unknown").Add(coloured, green);
    ClientGraphicsBuilder(part, L"Coloured").Style(L"Unknown").Add(coloured);
    ClientGraphicsBuilder(part, L"Plain").Add(UnitTriangle());

    const Graph graph = Produce(part, kWithGraphics);
    const auto setsOf = [&](const char* label) {
        KVX::IdSetSet sets;
        graph.Find<IPolygonMesh>(label).PolygonStyles(sets);
        return sets;
    };

    EXPECT_THAT(setsOf("Named"), ElementsAre(StylesOf(red)));
    // Three colours make two distinct sets, in order of first use. The single triangle takes the
    // first colour.
    EXPECT_THAT(setsOf("Coloured"), ElementsAre(StylesOf(kBlue), StylesOf(kRed)));
    EXPECT_THAT(PolygonStylesOf(graph.Find<IPolygonMesh>("Coloured")), ElementsAre(StylesOf(kBlue)));
    EXPECT_EQ(setsOf("Plain").Size(), 0);
    ASSERT_EQ(setsOf("Shaded").Size(), 1);
    KVX::Color diffuse;
    graph.Load<KVX::IRenderStyle>(setsOf("Shaded").At(0).At(0)).DiffuseColor(diffuse);
    // The diffuse colour of 0 to 1 is delivered as 0 to 255.
    EXPECT_EQ(diffuse, KVX::Color(0, 255, 0, 255));
    // Styles used by client graphics are not listed among those of the part.
    EXPECT_EQ(graph.Only<KVX::IPart>().StyleSet().Size(), 0);
}

}  // namespace
