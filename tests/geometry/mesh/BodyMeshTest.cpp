/*
 * Exercises the two ways in which bodies become meshes: merged into one mesh per body, or split
 * into one mesh per face. The tests build bodies in the fixture's part, run Produce with the
 * matching settings and read the resulting graph through IPolygonMesh. Most expected numbers
 * follow from the source facets: a box face has four vertices and two triangles, and a cylinder
 * has a side and two caps. Spoilt facets are also run through a weldment and a combined mode, to
 * show that bad input costs only the triangles or corners it touches.
 */
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "geometry/mesh/MeshFixture.h"
#include "host/document/IFxMeshUtil.h"

namespace {

using namespace samples;
using KVX::IPolygon;
using KVX::IPolygonMesh;
using testing::Each;
using testing::ElementsAre;

using BodyMesh = MeshFixture;
using FaceMesh = MeshFixture;

const Settings kBodyMeshes{.geometry = SourceGeometryOptionsEnum::kBodyMeshes};
const Settings kFaceMeshes{.geometry = SourceGeometryOptionsEnum::kFaceMeshes};

void DropTexCoords(FACE& face) {
    // The list is a copy, so a change reaches the face only when it is set back.
    std::vector<BRK::Facets> tessellations = face.Tessellations();
    for (BRK::Facets& facets : tessellations) facets.texCoords.clear();
    face.SetTessellations(tessellations);
}

/// Changes every tessellation of the face.
template <typename Change>
void EditFacets(FACE& face, Change change) {
    std::vector<BRK::Facets> tessellations = face.Tessellations();
    for (BRK::Facets& facets : tessellations) change(facets);
    face.SetTessellations(tessellations);
}

/// The normal at each corner of each polygon of all meshes, in order.
std::vector<KVX::Normal> CornerNormalsOf(const Graph& graph) {
    // Going by corners instead of by the normal list makes the result independent of how a mesh
    // numbers its normals, so one expected list fits body meshes and face meshes alike.
    std::vector<KVX::Normal> normals;
    for (const IPolygonMesh* mesh : graph.All<IPolygonMesh>()) {
        for (const IndexList& corners : IndicesOf(*mesh, &IPolygon::NormalIndices)) {
            for (const std::uint32_t corner : corners) normals.push_back(mesh->VertexNormalAt(corner));
        }
    }
    return normals;
}

/// A part and a weldment, each with one box whose facets `spoil` changes, in every mode that gives meshes.
class BadFacets : public MeshFixture {
protected:
    // The document is borrowed from a builder of the fixture, so a case must not outlive its test.
    struct Case {
        FWxSceneDoc* document;
        Settings settings;
    };

    // Gives 12 cases: two documents, three geometry modes, each with and without the override
    // option. Both boxes are spoilt here, before anything is produced. A second call would add
    // another box to each document and upset the expected counts.
    template <typename Spoil>
    std::vector<Case> Cases(Spoil spoil) {
        spoil(part.AddSolid(L"Body1", Box({1, 1, 1})).Shape());
        spoil(stand.AddWeldBead(Box({1, 1, 1})).Shape());
        std::vector<Case> cases;
        for (FWxSceneDoc* document : std::vector<FWxSceneDoc*>{&part.Document(), &stand.Document()}) {
            for (const auto geometry : {SourceGeometryOptionsEnum::kBodyMeshes, SourceGeometryOptionsEnum::kFaceMeshes,
                                        SourceGeometryOptionsEnum::kBrepsAndBodyMeshes}) {
                cases.push_back({document, {.geometry = geometry}});
                cases.push_back(
                    {document, {.geometry = geometry, .on = {&Options::SetExportOverrideBodyUnderAssembly}}});
            }
        }
        return cases;
    }

    // The host comes from the base class, which is constructed before this initializer runs.
    AssemblyBuilder& stand = host.NewAssembly(LR"(C:\p\Stand.vka)");
};

std::vector<KVX::MeshTextureVertex2D> TextureVerticesOf(const IPolygonMesh& mesh, std::size_t polygon) {
    const IndexList indices = IndicesOf(mesh, &IPolygon::TextureIndices).at(polygon);
    std::vector<KVX::MeshTextureVertex2D> vertices;
    // Each vertex is appended first and then filled in place by VertexAt.
    for (const std::uint32_t index : indices) mesh.VertexTextureSetAt(0)->VertexAt(index, vertices.emplace_back());
    return vertices;
}

TEST_F(BodyMesh, OfABoxIsClosedAndKeepsTheNormalsOfEachFace) {
    part.AddSolid(L"Body1", Box({2, 3, 4}, {1, 1, 1})).Hide();

    const Graph graph = Produce(part, kBodyMeshes);
    const auto& mesh = graph.Only<IPolygonMesh>();

    const MeshMeasures measures = Measure(mesh);
    EXPECT_TRUE(measures.closed);
    // A box of 2 by 3 by 4 has the volume 24 and the area 2 * (6 + 8 + 12) = 52.
    EXPECT_DOUBLE_EQ(measures.volume, 24);
    EXPECT_DOUBLE_EQ(measures.area, 52);
    // The 6 * 4 = 24 vertices of the faces merge into the 8 corners of the box, but their normals
    // must not merge, since three faces with different normals meet at each corner.
    EXPECT_EQ(mesh.VertexCount(), 8);
    EXPECT_EQ(mesh.VertexNormalCount(), 24);
    // Polygon 2 is the first triangle of the second face, so its normals start after the four of
    // the first.
    EXPECT_THAT(IndicesOf(mesh, &IPolygon::NormalIndices).at(2), ElementsAre(4, 5, 6));
    EXPECT_EQ(mesh.VertexNormalAt(4), (KVX::Normal{1, 0, 0}));
    EXPECT_THAT(IndicesOf(mesh, &IPolygon::StyleIndices), Each(ElementsAre(0, 0, 0)));

    KVX::UnitTypeEnum unit{};
    EXPECT_TRUE(KVX::IsSpecified(mesh.DisplayLengthUnit(unit)));
    EXPECT_EQ(unit, KVX::UnitTypeEnum::kMillimetre);
    EXPECT_FALSE(mesh.IsVisible());
    EXPECT_EQ(mesh.Transform(), nullptr);
}

TEST_F(BodyMesh, StaysAsMergedWithoutTheMeshUtility) {
    part.AddBox({1, 1, 1});
    // This has to come before Produce. Without the utility the vertices of the faces are strung
    // together unmerged, 6 * 4 = 24 of them, and the second face starts at vertex 4.
    RSe::StaticInterfaceSet().Unload(UTxGuidForIFxMeshUtil());

    const Graph graph = Produce(part, kBodyMeshes);

    EXPECT_EQ(graph.Only<IPolygonMesh>().VertexCount(), 24);
    EXPECT_THAT(IndicesOf(graph.Only<IPolygonMesh>(), &IPolygon::VertexIndices).at(2), ElementsAre(4, 5, 6));
}

TEST_F(BodyMesh, TakesTheSecondToleranceForLod1WhereThereIsOne) {
    // Kept by reference, because its tessellations are cut down after the first productions.
    FACE& top = part.AddSolid(L"Pin", Cylinder(1, 1)).Shape().Face(2);
    // Each call produces the part anew. The front mesh is the whole pin for body meshes, but just
    // face 0, the side, for face meshes.
    const auto polygons = [&](const Settings& settings) {
        const Graph graph = Produce(part, settings);
        return graph.All<IPolygonMesh>().front()->PolygonCount();
    };
    const std::vector<Settings::Setter> lod1{&Options::SetUseLOD1Mesh};

    // The circles have 32 corners at the first tolerance and 10 at the second.
    EXPECT_EQ(polygons(kBodyMeshes), 64 + 30 + 30);
    // With n corners to a circle the side has 2n triangles and each cap n - 2: 32 corners give 64
    // and 30, 10 corners give 20 and 8.
    EXPECT_EQ(polygons({.geometry = kBodyMeshes.geometry, .on = lod1}), 20 + 8 + 8);
    // Face meshes do not follow the option: the side still has the 64 triangles of the first
    // tolerance.
    EXPECT_EQ(polygons({.geometry = kFaceMeshes.geometry, .on = lod1}), 64);

    // With one tessellation left, this cap falls back to its 30 triangles, while the other two
    // faces still use their second one. The choice is made face by face.
    top.SetTessellations({top.Tessellations().front()});
    EXPECT_EQ(polygons({.geometry = kBodyMeshes.geometry, .on = lod1}), 20 + 8 + 30);
}

TEST_F(BodyMesh, GivesEachPolygonTheStyleAndThePositionOfItsFace) {
    part.Colour(blue);
    const auto body = part.AddSolid(L"Body1", Box({1, 1, 1})).FaceColour(kLeftFace, red).FaceColour(kTopFace, red);
    body.Shape().Face(kFrontFace).SetTessellations({});

    const Graph graph = Produce(part, kBodyMeshes);
    auto& mesh = graph.Only<IPolygonMesh>();

    const KVX::IdSet r = StylesOf(red);
    const KVX::IdSet b = StylesOf(blue);
    // Tag 2 is absent because the front face has no facets. The faces after it keep their own
    // positions and do not move up.
    EXPECT_THAT(FaceTagsOf(mesh), ElementsAre(0, 0, 1, 1, 3, 3, 4, 4, 5, 5));
    EXPECT_THAT(PolygonStylesOf(mesh), ElementsAre(r, r, b, b, b, b, b, b, r, r));
    // The mesh as a whole has the colour of the part, even though two faces override it.
    EXPECT_EQ(mesh.Styles(), b);
    KVX::IdSetSet sets;
    mesh.PolygonStyles(sets);
    // Each distinct set is listed once, in the order of first use: face 0 is red, so red leads
    // here, while the part's own list below starts with blue.
    EXPECT_THAT(sets, ElementsAre(r, b));
    EXPECT_THAT(graph.Only<KVX::IPart>().StyleSet(), ElementsAre(b.At(0), r.At(0)));
}

TEST_F(BodyMesh, PadsTextureVerticesOnlyWhenSomeFaceHasThem) {
    using Uv = KVX::MeshTextureVertex2D;
    // Mixed loses the coordinates of one face out of six, Bare those of its sole face.
    DropTexCoords(part.AddSolid(L"Mixed", Box({1, 1, 1})).Shape().Face(0));
    DropTexCoords(part.AddSurface(L"Bare", Sheet(1, 1)).Shape().Face(0));

    const Graph graph = Produce(part, kBodyMeshes);

    const auto& mixed = graph.Find<IPolygonMesh>("Mixed");
    EXPECT_THAT(TextureVerticesOf(mixed, 0), Each(Uv{0, 0}));
    // Polygon 11 is the second triangle of the last face, with the corners 0, 2 and 3. It still
    // reads its own coordinates, so the padding for face 0 has kept the numbering in step.
    EXPECT_THAT(TextureVerticesOf(mixed, 11), ElementsAre(Uv{0, 0}, Uv{1, 1}, Uv{0, 1}));
    // The texture set itself is still there, just without vertices.
    EXPECT_EQ(graph.Find<IPolygonMesh>("Bare").VertexTextureSetAt(0)->VertexCount(), 0);
}

TEST_F(BodyMesh, AndFaceMeshRefuseAnIndexAtTheCount) {
    part.AddBox({1, 1, 1});
    for (const Settings& settings : {kBodyMeshes, kFaceMeshes}) {
        const Graph graph = Produce(part, settings);
        const IPolygonMesh& mesh = *graph.All<IPolygonMesh>().front();
        std::unique_ptr<IPolygon> polygon;
        std::uint32_t style = 0;

        EXPECT_THROW(mesh.VertexAt(mesh.VertexCount()), std::out_of_range);
        EXPECT_THROW(mesh.VertexNormalAt(mesh.VertexNormalCount()), std::out_of_range);
        // Set 0 is the one texture set, so 1 is already past the end.
        EXPECT_THROW(mesh.VertexTextureSetAt(1), std::out_of_range);
        EXPECT_THROW(mesh.PolygonAt(mesh.PolygonCount(), polygon), std::out_of_range);
        EXPECT_THROW(mesh.PolygonStyleAt(mesh.PolygonCount(), style), std::out_of_range);
    }
}

TEST_F(BadFacets, ATriangleThatNamesNoVertexIsLeftOutAndTheRestDelivered) {
    // Entry 4 is the second corner of the top face's second triangle. The value 40 lies beyond the
    // 4 vertices of the face and also beyond the 24 of the whole box, so it cannot land on a
    // vertex of another face.
    const auto cases = Cases(
        [](BODY& box) { EditFacets(box.Face(kTopFace), [](BRK::Facets& facets) { facets.indices.at(4) = 40; }); });

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.document->GetFileName() << ", mode "
                                        << static_cast<int>(*c.settings.geometry) << ", " << c.settings.on.size());
        const Graph graph = Produce(*c.document, c.settings);
        std::uint32_t polygons = 0;
        double area = 0;
        // Summing over the meshes lets the same numbers hold for one body mesh and for six face
        // meshes.
        for (const IPolygonMesh* mesh : graph.All<IPolygonMesh>()) {
            polygons += mesh->PolygonCount();
            area += Measure(*mesh).area;
        }
        // One triangle of 12 is gone, and with it 0.5 of the area of 6.
        EXPECT_EQ(polygons, 11);
        EXPECT_DOUBLE_EQ(area, 5.5);
    }
}

TEST_F(BadFacets, ABodyWhoseEveryTriangleNamesNoVertexGivesNoMesh) {
    // Each face keeps its vertices, so only the triangles tell that nothing is left to draw.
    const auto cases = Cases([](BODY& box) {
        for (std::size_t face = 0; face < 6; ++face) {
            EditFacets(box.Face(face), [](BRK::Facets& facets) { std::ranges::fill(facets.indices, 40); });
        }
    });

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.document->GetFileName() << ", mode "
                                        << static_cast<int>(*c.settings.geometry) << ", " << c.settings.on.size());
        // A body or face without a usable triangle gives no mesh at all, not an empty one.
        EXPECT_THAT(Produce(*c.document, c.settings).All<IPolygonMesh>(), testing::IsEmpty());
    }
}

TEST_F(BadFacets, AFaceWithTooFewNormalsTakesNoneFromTheOthers) {
    const auto cases = Cases(
        [](BODY& box) { EditFacets(box.Face(kFrontFace), [](BRK::Facets& facets) { facets.normals.resize(1); }); });
    // Faces -x, +x, -y, +y, -z, +z, each two triangles (0, 1, 2) and (0, 2, 3) over its own four vertices. Only the
    // first vertex of the -y face keeps a normal.
    const KVX::Normal outwards[] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    std::vector<KVX::Normal> expected;
    for (std::size_t face = 0; face < std::size(outwards); ++face) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            // The front face thus has its normal at the first corner of both triangles and a
            // default normal at the other four corners.
            expected.push_back(face != kFrontFace || corner == 0 ? outwards[face] : KVX::Normal());
        }
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.document->GetFileName() << ", mode "
                                        << static_cast<int>(*c.settings.geometry) << ", " << c.settings.on.size());
        // All 36 corners are compared in order. If the front face borrowed normals from the next
        // one, or the later normals moved up by the three that are missing, some corner would
        // differ.
        EXPECT_EQ(CornerNormalsOf(Produce(*c.document, c.settings)), expected);
    }
}

TEST_F(FaceMesh, IsMadeOfEveryFaceThatGivesFacetsAndOfNoOther) {
    BODY& pin = part.AddSolid(L"Pin", Cylinder(1, 1)).Shape();
    BODY& box = part.AddSolid(L"Box", Box({1, 2, 3})).Shape();
    pin.Face(0).SetTessellations({});
    for (const BoxFace face : {kLeftFace, kRightFace, kBackFace, kBottomFace}) {
        // These faces have a tessellation that holds a tolerance but no facets, whereas the side
        // of the pin has no tessellation at all. Neither may give a mesh.
        box.Face(face).SetTessellations({{.tolerance = kFineTolerance}});
    }

    const Graph graph = Produce(part, kFaceMeshes);
    const auto meshes = graph.All<IPolygonMesh>();

    ASSERT_THAT(Graph::LabelsOf(meshes), ElementsAre("Pin", "Pin", "Box", "Box"));
    // Thirty entries of the value 1: the triangles of a cap, tagged with the position of their
    // face in the body. The missing side does not shift the tags.
    EXPECT_EQ(FaceTagsOf(*meshes[0]), IndexList(30, 1));
    EXPECT_EQ(FaceTagsOf(*meshes[1]), IndexList(30, 2));
    EXPECT_THAT(FaceTagsOf(*meshes[2]), ElementsAre(kFrontFace, kFrontFace));
    EXPECT_THAT(FaceTagsOf(*meshes[3]), ElementsAre(kTopFace, kTopFace));
    EXPECT_DOUBLE_EQ(Measure(*meshes[3]).area, 2);
    for (const auto list : {&IPolygon::VertexIndices, &IPolygon::NormalIndices, &IPolygon::TextureIndices}) {
        // Each face mesh numbers its lists from 0, even for the last face of the box.
        EXPECT_THAT(IndicesOf(*meshes[3], list), ElementsAre(ElementsAre(0, 1, 2), ElementsAre(0, 2, 3)));
    }
}

TEST_F(FaceMesh, IsShownOrHiddenWithItsBodyInAPartAndUnderAnAssembly) {
    part.AddSolid(L"Hidden", Box({1, 1, 1})).Hide();
    part.AddSolid(L"Shown", Box({1, 1, 1}));
    auto& frame = host.NewAssembly(LR"(C:\p\Frame.vka)").Place(part);

    for (FWxSceneDoc* document : std::vector<FWxSceneDoc*>{&part.Document(), &frame.Document()}) {
        const Graph graph = Produce(*document, kFaceMeshes);
        // Two boxes of six faces give 12 meshes, and the assembly places the part just once.
        // Hidden faces are delivered too, marked as not visible.
        ASSERT_THAT(graph.All<IPolygonMesh>(), testing::SizeIs(12));
        for (const IPolygonMesh* mesh : graph.All<IPolygonMesh>()) {
            EXPECT_EQ(mesh->IsVisible(), KVX::UTF8String(mesh->Label()) == "Shown");
        }
    }
}

TEST_F(FaceMesh, HasItsOwnColourElseThatOfItsBody) {
    part.AddSolid(L"Coloured", Cylinder(1, 1)).Colour(blue).FaceColour(0, red);
    part.AddSolid(L"Plain", Cylinder(1, 1));

    const Graph graph = Produce(part, kFaceMeshes);
    const auto meshes = graph.All<IPolygonMesh>();

    // The first three are the side and the two caps of the coloured pin, the fourth is the side of
    // the plain one. Neither that body nor the part has a colour, hence the empty set.
    const KVX::IdSet expected[] = {StylesOf(red), StylesOf(blue), StylesOf(blue), {}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(meshes.at(i)->Styles(), expected[i]);
        EXPECT_THAT(PolygonStylesOf(*meshes[i]), Each(expected[i]));
        KVX::IdSetSet sets;
        // Without a style the mesh must report its style sets as unspecified rather than as an
        // empty answer.
        EXPECT_EQ(KVX::IsSpecified(meshes[i]->VertexStyles(sets)), !expected[i].IsEmpty());
        EXPECT_EQ(KVX::IsSpecified(meshes[i]->PolygonStyles(sets)), !expected[i].IsEmpty());
    }
}

}  // namespace
