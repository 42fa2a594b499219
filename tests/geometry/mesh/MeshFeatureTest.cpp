/*
 * Checks the meshes made from mesh features of a part: their labels, the style of each polygon,
 * and what becomes of them when indices, colours, styles or the mesh utility are missing. Each
 * test adds features, produces the part with default settings and finds the meshes by the label of
 * their feature.
 */
#include "builders/DesignViewBuilder.h"
#include "builders/MeshFeatures.h"
#include "geometry/mesh/MeshFixture.h"
#include "host/document/IFxMeshUtil.h"
#include "kvx/api/IRenderStyle.h"

namespace {

using namespace samples;
using KVX::IPolygonMesh;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class MeshFeature : public MeshFixture {
protected:
    // One colour for each of the four triangles. The odd one out is the second, so a shift in the
    // order would show.
    static RDxMeshBody::Content Coloured() {
        RDxMeshBody::Content content = Tetrahedron(1);
        content.colors = {kBlue, kRed, kBlue, kBlue};
        return content;
    }
};

TEST_F(MeshFeature, BodiesAreLabelledAfterTheirFeature) {
    AddMeshFeature(part, L"Scan", {Tetrahedron(3)});
    const auto pair = AddMeshFeature(part, L"Pair", {Tetrahedron(1), Tetrahedron(1)});
    pair->GetBodies().back()->SetVisible(false);
    // This body depends on the feature without being in its list, and the next has no feature at
    // all. Both are still delivered, with empty labels.
    part.Document().GetFragment().AddDependency(part.Document().NewNode<RDxMeshBody>(Tetrahedron(1)), pair);
    part.Document().NewNode<RDxMeshBody>(Tetrahedron(1));

    const Graph graph = Produce(part);

    EXPECT_THAT(graph.Labels<IPolygonMesh>(), ElementsAre("Scan", "Pair_1", "Pair_2", "", ""));
    // Three perpendicular edges of length 3 give 3 * 3 * 3 / 6 = 4.5.
    EXPECT_DOUBLE_EQ(Measure(graph.Find<IPolygonMesh>("Scan")).volume, 4.5);
    EXPECT_TRUE(graph.Find<IPolygonMesh>("Pair_1").IsVisible());
    EXPECT_FALSE(graph.Find<IPolygonMesh>("Pair_2").IsVisible());
}

TEST_F(MeshFeature, ShowsTheViewsStyleElseItsImportedColoursElseItsOwnStyleElseThePartsStyle) {
    const auto green = Colour(part, L"Green", {0, 1, 0, 1});
    part.Colour(green);
    // Viewed, Imported and Own each also have the next weaker source of style, so each result
    // shows which of two wins.
    const auto viewed = AddMeshFeature(part, L"Viewed", {Coloured()});
    DesignViewBuilder(part, L"Review").Colour(viewed, red).Activate();
    AddMeshFeature(part, L"Imported", {Coloured()})->SetRenderingStyle(red);
    AddMeshFeature(part, L"Own", {Tetrahedron(1)})->SetRenderingStyle(blue);
    AddMeshFeature(part, L"Plain", {Tetrahedron(1)});

    const Graph graph = Produce(part);
    const auto stylesOf = [&](const char* label) { return PolygonStylesOf(graph.Find<IPolygonMesh>(label)); };

    const KVX::IdSet r = StylesOf(kRed);
    const KVX::IdSet b = StylesOf(kBlue);
    EXPECT_THAT(stylesOf("Viewed"), Each(StylesOf(red)));
    EXPECT_THAT(stylesOf("Imported"), ElementsAre(b, r, b, b));
    EXPECT_THAT(stylesOf("Own"), Each(StylesOf(blue)));
    EXPECT_THAT(stylesOf("Plain"), Each(StylesOf(green)));

    KVX::IdSetSet sets;
    graph.Find<IPolygonMesh>("Imported").PolygonStyles(sets);
    EXPECT_THAT(sets, ElementsAre(b, r));
    // The styles green, red and blue, and two more made from the imported colours.
    EXPECT_EQ(graph.Only<KVX::IPart>().StyleSet().Size(), 5);
}

TEST_F(MeshFeature, LosesOnlyTheTrianglesThatNameNoVertexAndColoursNoneThatItHasNoColourFor) {
    RDxMeshBody::Content spoilt = Coloured();
    // Entry 1 belongs to the first triangle, so that triangle goes and takes its blue with it. The
    // others keep their own colours and do not move up by one.
    spoilt.indices.at(1) = 40;
    RDxMeshBody::Content short1 = Tetrahedron(1);
    // Two colours for four triangles leave the last two without one.
    short1.colors = {kRed, kBlue};
    AddMeshFeature(part, L"Spoilt", {spoilt});
    AddMeshFeature(part, L"Short", {short1});

    const Graph graph = Produce(part);
    const auto stylesOf = [&](const char* label) { return PolygonStylesOf(graph.Find<IPolygonMesh>(label)); };

    const KVX::IdSet r = StylesOf(kRed);
    const KVX::IdSet b = StylesOf(kBlue);
    EXPECT_THAT(stylesOf("Spoilt"), ElementsAre(r, b, b));
    EXPECT_THAT(stylesOf("Short"), ElementsAre(r, b, KVX::IdSet(), KVX::IdSet()));
    // Once the host's mesh has per-polygon styles it reads one for every polygon: those without a colour name none.
    KVX::IdSetSet sets;
    graph.Find<IPolygonMesh>("Short").PolygonStyles(sets);
    EXPECT_THAT(sets, ElementsAre(r, b, KVX::IdSet()));
}

TEST_F(MeshFeature, AStyleThatTheDocumentLacksIsAddedFromTheBodysMaterial) {
    const auto libraryStyle = [&](const wchar_t* name) {
        // The style is created in the database but not added to the document's styles, so a lookup
        // by name does not find it yet.
        return part.Document().GetRSeDb().New<FWxRenderingStyle>(name, GRxMaterial{});
    };
    RDxMeshBody::Content shaded = Tetrahedron(1);
    shaded.material = GRxMaterial{.diffuse = kBlue};
    AddMeshFeature(part, L"Shaded", {shaded})->SetRenderingStyle(libraryStyle(L"Cobalt"));
    AddMeshFeature(part, L"Bare", {Tetrahedron(1)})->SetRenderingStyle(libraryStyle(L"Nickel"));

    const Graph graph = Produce(part);

    // Looked up after Produce, since producing the part is what adds the style to the document.
    const auto added =
        RSeNarrow<FWxRenderingStyle>(part.Document().Styles().GetStyleByName(L"Cobalt", FWxStyle::Kind::kRendering));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetRenderAttributes().diffuse, kBlue);
    EXPECT_THAT(PolygonStylesOf(graph.Find<IPolygonMesh>("Shaded")), Each(StylesOf(added)));
    // Without a material there is nothing to make the style from, so the polygons name none.
    EXPECT_THAT(PolygonStylesOf(graph.Find<IPolygonMesh>("Bare")), Each(KVX::IdSet()));
}

TEST_F(MeshFeature, IsDeliveredEmptyWithoutTheMeshUtility) {
    AddMeshFeature(part, L"Scan", {Coloured()});
    RSe::StaticInterfaceSet().Unload(UTxGuidForIFxMeshUtil());

    const Graph graph = Produce(part);

    // The mesh still arrives under its label, but without vertices, and its colours make no
    // styles.
    EXPECT_EQ(graph.Find<IPolygonMesh>("Scan").VertexCount(), 0);
    EXPECT_THAT(graph.All<KVX::IRenderStyle>(), IsEmpty());
}

}  // namespace
