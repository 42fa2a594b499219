/*
 * Checks runs that are fed with print records, where each body of a record can become a child of
 * the file. Most tests author a part or an assembly, take its records, and compare the graph's
 * ids, labels, shapes, places or styles with what was authored. Several do so in two forms, as
 * breps by default and as polygon meshes with kLod1. The print scale lives in a shared context and
 * is set before the run it should affect. Such a run is refused while another of its kind lives,
 * so graphs are temporaries or sit in blocks that end before the next run.
 */
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "builders/DesignViewBuilder.h"
#include "builders/MeshFeatures.h"
#include "builders/Placements.h"
#include "builders/PrintRecords.h"
#include "geometry/mesh/MeshFixture.h"
#include "host/document/UCx3DPrintContext.h"
#include "host/kernel/mix.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/IRenderStyle.h"
#include "kvx/brep/BRKBrep.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "structure/assembly/AssemblyReading.h"

namespace {

using namespace samples;
using KVX::BRKBrep;
using KVX::IPolygonMesh;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

const Settings kLod1{.geometry = SourceGeometryOptionsEnum::kBodyMeshes, .on = {&Options::SetUseLOD1Mesh}};
const Settings kColoured{.on = {&Options::SetProduceColorForSTLExport}};

class PerBody : public MeshFixture {
protected:
    /// Mesh features with named styles: Scan with a style of the part, Shaded with a library style that no document
    /// holds yet, which a print adds from the body's material.
    void AddNamedMeshStyles() {
        AddMeshFeature(part, L"Scan", {Tetrahedron(1)})->SetRenderingStyle(red);
        // The blue goes into the body's content while the style below gets a default material, so
        // the two differ and the test can tell which one a print uses.
        RDxMeshBody::Content shaded = Tetrahedron(1);
        shaded.material = GRxMaterial{.diffuse = kBlue};
        AddMeshFeature(part, L"Shaded", {shaded})
            ->SetRenderingStyle(part.Document().GetRSeDb().New<FWxRenderingStyle>(L"Cobalt", GRxMaterial{}));
    }

    // The order is fixed, Scan first and Shaded second, because the caller below reads them as
    // front and back. They are found by label, since their ids hold only the instance name and an
    // index.
    static std::vector<std::vector<KVX::IdSet>> MeshStyles(const Graph& graph) {
        return {PolygonStylesOf(graph.Find<IPolygonMesh>("Scan")), PolygonStylesOf(graph.Find<IPolygonMesh>("Shaded"))};
    }

    /// Also checks that they are what a print of the part gives. Only while a producer runs.
    std::vector<std::vector<KVX::IdSet>> MeshStylesOfPartPrint(const Graph& graph) {
        auto styles = MeshStyles(graph);
        EXPECT_THAT(styles.front(), Each(StylesOf(red)));
        // Cobalt is looked up in the part's document only now, after the run behind the graph has
        // begun, because it is the print that adds it there.
        const auto added = part.Document().Styles().GetStyleByName(L"Cobalt", FWxStyle::Kind::kRendering);
        EXPECT_TRUE(added);
        EXPECT_THAT(styles.back(), Each(StylesOf(RSeNarrow<FWxRenderingStyle>(added))));
        return styles;
    }
};

TEST_F(PerBody, TheFileHoldsOneChildPerRecordAndTheIndexCountsThemAll) {
    part.AddBox({1, 1, 1}).AddBox({2, 2, 2});
    AddMeshFeature(part, L"Scan", {Tetrahedron(1)});
    UCxInstanceInfo instance = PrintRecords(part).front();
    // The records list both boxes and then the mesh feature. After the swap the mesh feature
    // stands between them, so the ids show that one index counts solids and mesh features alike:
    // 0, 1, 2.
    std::swap(instance.bodies[1], instance.bodies[2]);
    // The first body loses its node. It still gets a brep with its id for a label, but below, in
    // the mesh form, it gets no child.
    instance.bodies[0].bodyNode = nullptr;
    {
        // The coarse mesh is chosen only together with a mesh mode.
        const Graph graph = ProducePerBody(part, instance, {.on = {&Options::SetUseLOD1Mesh}});
        const auto children = graph.Children(graph.RootFile());

        EXPECT_THAT(Graph::IdsOf(children), ElementsAre("Bracket_0", R"(Bracket\1)", "Bracket_2"));
        EXPECT_THAT(Graph::LabelsOf(children), ElementsAre("Bracket_0", "Scan", "Bracket_2"));
        auto& last = graph.Load<BRKBrep>("Bracket_2");
        // Without a print scale the brep refers to the part's own shape, not to a copy.
        EXPECT_EQ(last.Body(), &part.Body(1).Shape());
        EXPECT_EQ(DataOf(last, kNUVXNodeIdExtensionDataTypeId)["nodeId"].AsInt(), 2);
    }
    // The body left out does not shift the others: the second box keeps index 2 although only two
    // meshes come out.
    EXPECT_THAT(ProducePerBody(part, instance, kLod1).Ids<IPolygonMesh>(), ElementsAre(R"(Bracket\1)", "Bracket_2"));
}

TEST_F(PerBody, InstancesOfOneNameLoseNoBody) {
    part.AddBox({1, 1, 1});
    AddMeshFeature(part, L"Scan", {Tetrahedron(1)});
    const std::vector instances(2, PrintRecords(part).front());

    for (const Settings& settings : {Settings{}, kLod1}) {
        const Graph graph = ProducePerBody(part, instances, settings);
        const auto children = graph.Children(graph.RootFile());

        // Both records carry the name Bracket, so the second one's ids get the suffix ~2 behind
        // the index. Labels may repeat and stay without it.
        EXPECT_THAT(Graph::IdsOf(children), ElementsAre("Bracket_0", R"(Bracket\1)", "Bracket_0~2", R"(Bracket\1~2)"));
        EXPECT_THAT(Graph::LabelsOf(children), ElementsAre("Bracket_0", "Scan", "Bracket_0", "Scan"));
    }
}

TEST_F(PerBody, EverySolidIsScaledOnceAndTheDocumentNever) {
    part.AddBox({1, 2, 3});
    AddMeshFeature(part, L"Scan", {Tetrahedron(3)});
    auto& frame = host.NewAssembly(LR"(C:\p\Frame.vka)").Place(part).Place(part).Place(part, Translation(5, 0, 0));
    const std::vector<UCxInstanceInfo> instances = PrintRecords(frame);
    UCx3DPrintContext::Get().SetScale(2);
    {
        const Graph graph = ProducePerBody(frame, instances);
        ASSERT_THAT(graph.Ids<BRKBrep>(), ElementsAre("Bracket:1_0", "Bracket:2_0", "Bracket:3_0"));
        // The box has a volume of 1 * 2 * 3 = 6, and a scale of 2 makes that 6 * 8 = 48. All three
        // occurrences share one body, so scaling it in place would give the second one 384.
        for (const BRKBrep* brep : graph.All<BRKBrep>()) EXPECT_DOUBLE_EQ(mix::body_volume(brep->Body()), 48);
    }
    const Graph graph = ProducePerBody(frame, instances, kLod1);

    const auto& solid = graph.Load<IPolygonMesh>("Bracket:3_0");
    EXPECT_TRUE(Measure(solid).closed);
    EXPECT_DOUBLE_EQ(Measure(solid).volume, 48);
    // The scale also applies to the placement: the offset of 5 becomes 10. The mesh feature in the
    // next check keeps its factor of 1 and its offset of 5, as only solids are scaled.
    EXPECT_THAT(solid.Transform()->Elements().front(), ElementsAre(2, 0, 0, 10));
    EXPECT_THAT(graph.Load<IPolygonMesh>(R"(Bracket:3\1)").Transform()->Elements().front(), ElementsAre(1, 0, 0, 5));
    // After two scaled runs the part's own body must still have its volume of 6.
    EXPECT_DOUBLE_EQ(mix::body_volume(&part.Body(0).Shape()), 6);
}

TEST_F(PerBody, AScaledPrintPutsEachBodyInTheSamePlaceInEitherForm) {
    part.AddBox({1, 2, 3});
    auto& frame = host.NewAssembly(LR"(C:\p\Frame.vka)")
                      .Place(part)
                      .Place(part, Translation(5, 0, 0))
                      .Place(part, Translation(3, 4, 0) * Rotation(90, {0, 0, 1}));
    UCx3DPrintContext::Get().SetScale(2);

    for (const Settings& settings : {Settings{}, kLod1}) {
        // For the third box, the rotation comes first and turns 1 x 2 into x from -2 to 0 and y
        // from 0 to 1. The translation moves that to 1 to 3 and 4 to 5, and the scale of 2 gives 2
        // to 6 and 8 to 10. Scaling before placing would leave the offsets too small.
        EXPECT_THAT(PlacedBoxes(ProducePerBody(frame, PrintRecords(frame), settings)),
                    ElementsAre("(0, 0, 0) to (2, 4, 6)", "(10, 0, 0) to (12, 4, 6)", "(2, 8, 0) to (6, 10, 6)"));
    }
}

TEST_F(PerBody, ABrepsKeyFollowsTheShapeThatThePrintGivesItsBody) {
    part.AddBox({1, 2, 3});
    auto& frame = host.NewAssembly(LR"(C:\p\Frame.vka)").Place(part);
    // Each call makes a run of its own from fresh records, so the key reflects the body, the
    // placement and the print scale as they are at that moment.
    const auto key = [&] {
        const Graph graph = ProducePerBody(frame, PrintRecords(frame));
        return ChangeKeyOf(graph.Load<BRKBrep>("Bracket:1_0"));
    };
    std::set<KVX::UTF8String> keys{key()};
    // A second run with nothing changed must give the same key, otherwise the differences below
    // would prove nothing.
    EXPECT_EQ(key(), *keys.begin());

    part.Body(0).Shape().TransformBy(OxGeMatrix3d::scaling(3, OxGePoint3d::kOrigin));
    // The insertion succeeds only for a key unlike all the earlier ones, so each step is compared
    // with every state before it and not just with the last.
    EXPECT_TRUE(keys.insert(key()).second) << "the body is scaled";
    frame.At(0)->GetGraphics()->SetTransform(Translation(1, 0, 0));
    EXPECT_TRUE(keys.insert(key()).second) << "the occurrence moves";
    UCx3DPrintContext::Get().SetScale(3);
    EXPECT_TRUE(keys.insert(key()).second) << "the print is scaled";
}

TEST_F(PerBody, ColoursComeOnlyWhenAskedFor) {
    part.AddSolid(L"Pin", Cylinder(1, 1)).Colour(blue).FaceColour(2, red);
    AddMeshFeature(part, L"Scan", {Tetrahedron(1)})->SetRenderingStyle(red);
    // Three records of one part: the first as it comes, the second with an appearance that covers
    // the faces, the third with a body that names no document. The last two keep the body's blue
    // but lose the red of face 2.
    std::vector instances(3, PrintRecords(part).front());
    instances[1].bodies[0].appearanceCoversFaces = true;
    instances[2].bodies[0].document = nullptr;
    UCx3DPrintContext::Get().SetScale(2);

    for (const Settings& settings : {Settings{}, kLod1}) {
        // The bodies do have colours here, yet without the option no style object may appear in
        // either form.
        EXPECT_THAT(ProducePerBody(part, instances, settings).All<KVX::IRenderStyle>(), IsEmpty());
    }
    {
        const Graph graph = ProducePerBody(part, instances, {.on = {&Options::SetProduceColorForSTLExport}});
        const auto breps = graph.All<BRKBrep>();
        for (const BRKBrep* brep : breps) EXPECT_EQ(brep->Styles(), StylesOf(blue));
        ASSERT_NE(breps.at(0)->StylesMap(), nullptr);
        EXPECT_EQ(breps[0]->StylesMap()->At(0).id, "2");
        EXPECT_EQ(breps[0]->StylesMap()->At(0).value, StylesOf(red));
        EXPECT_EQ(breps.at(1)->StylesMap(), nullptr);
        EXPECT_EQ(breps.at(2)->StylesMap(), nullptr);
        EXPECT_THAT(PolygonStylesOf(graph.Find<IPolygonMesh>("Scan")), Each(StylesOf(red)));
    }
    Settings coloured = kLod1;
    coloured.on.push_back(&Options::SetProduceColorForSTLExport);
    const Graph graph = ProducePerBody(part, instances.front(), coloured);

    // The cylinder's mesh has 20 + 8 + 8 = 36 polygons. Those of the red face are the last eight,
    // so the list is 28 times blue and then 8 times red.
    std::vector expected(20 + 8, StylesOf(blue));
    expected.insert(expected.end(), 8, StylesOf(red));
    EXPECT_EQ(PolygonStylesOf(graph.Load<IPolygonMesh>("Bracket_0")), expected);
}

TEST_F(PerBody, AnOccurrenceColourThatCoversTheFacesColoursTheWholeBodyInEitherForm) {
    part.AddSolid(L"Pin", Cylinder(1, 1)).Colour(blue).FaceColour(2, red);
    auto& frame = host.NewAssembly(LR"(C:\p\Frame.vka)").Place(part).Place(part, Translation(5, 0, 0));
    const auto green = Colour(frame, L"Green", {0, 1, 0, 1});
    // Only the second occurrence is coloured. The view has to be active before the records are
    // made, as the tests below take them from the frame in its current state.
    DesignViewBuilder(frame, L"Service").Colour({{frame.At(1)}}, green).Activate();
    Settings coloured = kLod1;
    coloured.on.push_back(&Options::SetProduceColorForSTLExport);
    {
        const Graph graph = ProducePerBody(frame, PrintRecords(frame), kColoured);
        const auto& own = graph.Load<BRKBrep>("Bracket:1_0");
        EXPECT_EQ(own.Styles(), StylesOf(blue));
        ASSERT_NE(own.StylesMap(), nullptr);
        EXPECT_EQ(own.StylesMap()->At(0).value, StylesOf(red));
        const auto& covered = graph.Load<BRKBrep>("Bracket:2_0");
        EXPECT_EQ(covered.Styles(), StylesOf(green));
        EXPECT_EQ(covered.StylesMap(), nullptr);
    }
    const Graph graph = ProducePerBody(frame, PrintRecords(frame), coloured);

    std::vector ownColours(20 + 8, StylesOf(blue));
    ownColours.insert(ownColours.end(), 8, StylesOf(red));
    EXPECT_EQ(PolygonStylesOf(graph.Load<IPolygonMesh>("Bracket:1_0")), ownColours);
    const auto& covered = graph.Load<IPolygonMesh>("Bracket:2_0");
    EXPECT_EQ(covered.Styles(), StylesOf(green));
    // Green replaces the red of face 2 as well, so all 36 polygons have the one style, while the
    // first occurrence above keeps 28 blue and 8 red.
    EXPECT_EQ(PolygonStylesOf(covered), std::vector(20 + 8 + 8, StylesOf(green)));
}

TEST_F(PerBody, AnAssemblysPrintColoursEachMeshFeatureAsThePrintOfItsPartDoes) {
    AddNamedMeshStyles();
    auto& frame = host.NewAssembly(LR"(C:\p\Frame.vka)").Place(part);

    // The temporary graph lives until the end of this statement, which keeps the producer running
    // during the checks and ends the run before the next one begins. What remains is a copy of the
    // style ids.
    const auto ofPart = MeshStylesOfPartPrint(ProducePerBody(part, PrintRecords(part), kColoured));
    for (int print = 0; print < 2; ++print) {
        // Equal ids mean that each print of the assembly finds the Cobalt that the part's print
        // added and does not add another.
        EXPECT_EQ(MeshStyles(ProducePerBody(frame, PrintRecords(frame), kColoured)), ofPart);
    }
    // The style belongs in the part's document, so the assembly's must not have received one.
    EXPECT_FALSE(frame.Document().Styles().GetStyleByName(L"Cobalt", FWxStyle::Kind::kRendering));
}

TEST_F(PerBody, ARecordWithoutADocumentTakesItsMeshFeaturesStyleFromTheProducersDocument) {
    AddNamedMeshStyles();
    // The helper does the checking: it expects Cobalt in the part's document, which here only the
    // producer can name, as the records do not.
    MeshStylesOfPartPrint(ProducePerBody(part, PrintRecordsWithoutDocuments(part), kColoured));
}

TEST_F(PerBody, WhereNeitherTheRecordNorTheProducerHasADocumentTheMeshFeaturesOwnHoldsItsStyle) {
    AddNamedMeshStyles();
    // With no document given at all, the helper still expects Cobalt in the part's document, which
    // can then be reached only through the mesh feature itself.
    MeshStylesOfPartPrint(ProducePerBody(nullptr, PrintRecordsWithoutDocuments(part), kColoured));
}

TEST_F(PerBody, KeepsItsBodiesToItselfWhileAFullRunIsCurrent) {
    part.AddBox({1, 1, 1});
    const Production full(part);
    {
        const Graph graph = ProducePerBody(part, PrintRecords(part), kLod1);

        EXPECT_THAT(graph.Ids<IPolygonMesh>(), ElementsAre("Bracket_0"));
        // The full run is still the current one, but an id made by the run per body must be
        // unknown to it.
        EXPECT_EQ(full.Producer().Load("Bracket_0"), nullptr);
    }
    full.Check();
}

TEST_F(PerBody, ARunBegunWhileAnotherLivesIsRefusedAndBeginsOnceThatOneHasGone) {
    part.AddBox({1, 1, 1});
    AddMeshFeature(part, L"Scan", {Tetrahedron(1)})->SetRenderingStyle(red);
    const UCxInstanceInfo instance = PrintRecords(part).front();
    Options options;
    options.SetProduceColorForSTLExport(true);
    auto earlier = std::make_unique<VelkorProducer>(&part.Document(), &options, instance);
    earlier->BeginProcess({}, nullptr, nullptr);
    const KVX::UTF8String earlierKey = ChangeKeyOf(*earlier->Load("Bracket_0"));
    {
        // Constructing a producer is allowed while another runs; it is BeginProcess that refuses.
        // This one is tried too early on purpose and begun again later.
        VelkorProducer producer(nullptr, &options, instance);
        {
            // The block destroys the refused producer while the earlier one still lives. The
            // checks after it show that neither the refusal nor the destruction took anything from
            // the earlier run.
            VelkorProducer refused(&part.Document(), &options, instance);
            EXPECT_THAT([&] { refused.BeginProcess({}, nullptr, nullptr); },
                        testing::ThrowsMessage<KVX::GeneralException>(testing::HasSubstr("Another producer")));
            EXPECT_THROW(refused.RootObjectId(), KVX::GeneralException);
            EXPECT_THROW(producer.BeginProcess({}, nullptr, nullptr), KVX::GeneralException);
        }
        KVX::ExtensionDataContent content;
        EXPECT_NO_THROW(earlier->Load("Bracket_0")->ExtensionDataByTypeId(kNUVXSheetMetalExtensionDataTypeId, content));
        // A run of a whole document may begin beside it.
        Produce(part);
        EXPECT_EQ(ChangeKeyOf(*earlier->Load("Bracket_0")), earlierKey);
        EXPECT_THROW(producer.RootObjectId(), KVX::GeneralException);

        // Destroying the earlier producer is what frees the way. The same object that was refused
        // above can then begin, but only once.
        earlier.reset();

        producer.BeginProcess({}, nullptr, nullptr);
        EXPECT_THROW(producer.BeginProcess({}, nullptr, nullptr), KVX::GeneralException);
        EXPECT_FALSE(ChangeKeyOf(*producer.Load("Bracket_0")).IsEmpty());
    }
    // With the last producer gone, none may remain registered as current.
    EXPECT_EQ(GetCurrentProducerImpl(), nullptr);
}

}  // namespace
