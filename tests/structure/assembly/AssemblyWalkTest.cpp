/*
 * Builds assemblies from a bolt, a clamp and a frame, produces them and checks the resulting
 * graph: which instances and definitions it has, how they are named, identified and placed, and
 * what becomes of missing files, options and exceptions. Occurrences of one document lead to one
 * shared definition, while a body override splits off a separate one, and many of the tests vary
 * that rule.
 */
#include <stdexcept>

#include "builders/ClientGraphics.h"
#include "host/document/UCxDVOccVisibilityModifier.h"
#include "host/document/UFRxInstance.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/IOverridingTransformation.h"
#include "kvx/api/StringUtil.h"
#include "structure/assembly/AssemblyReading.h"
#include "structure/assembly/WalkState.h"

namespace {

using namespace samples;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using Kind = RDxComponentInstance::EKind;

// The builders are initialised from host, so host must stay declared before them. GoogleTest makes
// a new fixture for each test, so what one test places in clamp or frame is not seen by the next.
struct AssemblyWalk : testing::Test {
    Host host;
    PartBuilder& bolt = host.NewPart(LR"(C:\work\Bolt.vkp)").AddBox({1, 2, 4});
    AssemblyBuilder& clamp = host.NewAssembly(LR"(C:\work\Clamp.vka)");
    AssemblyBuilder& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
};

std::vector<std::string> ComponentLabels(const Graph& graph) {
    std::vector<KVX::IComponent*> components;
    for (const auto* instance : graph.All<KVX::IInstance>()) components.push_back(&ComponentOf(graph, *instance));
    return Graph::LabelsOf(components);
}

/// "Bolt:1 Bolt", or "Bolt:1 in Bolt.vkp: Bolt" when the instance names the component through a file.
std::string Placement(const Graph& graph, const KVX::IInstance& instance) {
    std::string text = KVX::UTF8String(instance.Label()).Str() + " ";
    if (const auto* file = dynamic_cast<const KVX::IFile*>(&graph.Load(instance.ChildId().Id()))) {
        KVX::UTF16String path;
        file->FilePath(path);
        text += "in " + KVX::UTF8String(KVX::StringUtil::ExtractFileName(path)).Str() + ": ";
    }
    return text + KVX::UTF8String(ComponentOf(graph, instance).Label()).Str();
}

std::vector<KVX::UnitTypeEnum> UnitsOf(const KVX::IInstance& instance) {
    // The list is filled with a unit that no test here expects, so a getter that reports success
    // without writing shows up. The order is angle, length, display angle, display length.
    std::vector<KVX::UnitTypeEnum> units(4, KVX::UnitTypeEnum::kFoot);
    EXPECT_TRUE(IsSpecified(instance.AngleUnit(units[0])) && IsSpecified(instance.LengthUnit(units[1])) &&
                IsSpecified(instance.DisplayAngleUnit(units[2])) && IsSpecified(instance.DisplayLengthUnit(units[3])));
    return units;
}

TEST_F(AssemblyWalk, OccurrencesOfOneDocumentShareItsDefinition) {
    // The inner Place calls fill clamp before frame places it. Its two bolts are listed once,
    // below Clamp:1, because Clamp:2 leads to the same definition.
    frame.Place(bolt).Place(clamp.Place(bolt).Place(bolt)).Place(clamp).Place(bolt);

    const Graph graph = Produce(frame);

    EXPECT_THAT(graph.Labels<KVX::IComponent>(), ElementsAre("Frame", "Bolt", "Clamp"));
    EXPECT_THAT(graph.Labels<KVX::IInstance>(),
                ElementsAre("Bolt:1", "Clamp:1", "Bolt:1", "Bolt:2", "Clamp:2", "Bolt:2"));
    EXPECT_THAT(ComponentLabels(graph), ElementsAre("Bolt", "Clamp", "Bolt", "Bolt", "Clamp", "Bolt"));
}

TEST_F(AssemblyWalk, TransformsComposeDownTheGraph) {
    clamp.Place(bolt, Translation(10, 0, 0) * Rotation(90, {0, 0, 1}));
    frame.Place(clamp).Place(clamp, Translation(0, 0, 100) * Rotation(90, {1, 0, 0}));

    // The bolt is 1 by 2 by 4. Turned about z it spans x from -2 to 0 and y from 0 to 1, and the
    // shift moves x to 8 to 10. The second clamp turns this about x, so z from 0 to 4 becomes y
    // from -4 to 0, and y from 0 to 1 becomes z from 100 to 101.
    EXPECT_THAT(PlacedBoxes(Produce(frame)), ElementsAre("(8, 0, 0) to (10, 1, 4)", "(8, -4, 100) to (10, 0, 101)"));
}

TEST_F(AssemblyWalk, AnInstanceHasTheUnitsOfItsAssemblyAndTheIdOfItsOccurrence) {
    frame.SetLengthUnit(RDxUnitSimple::EType::kInch);
    const std::string number = std::to_string(frame.Add(bolt)->GetId());

    const Graph graph = Produce(frame);

    const auto& instance = graph.Only<KVX::IInstance>();
    KVX::UTF8String guid;
    KVX::UTF8String versionId;
    ASSERT_TRUE(IsSpecified(graph.Root<KVX::IAssembly>().VersionPersistentId(guid)));
    ASSERT_TRUE(IsSpecified(instance.VersionPersistentId(versionId)));
    // The id ends in the assembly's version id and the number of the occurrence. That number alone
    // is the version id of the instance.
    EXPECT_EQ(instance.Id().Str(), "FRAME.VKA@" + guid.Str() + "/" + number);
    EXPECT_EQ(versionId.Str(), number);
    using enum KVX::UnitTypeEnum;
    EXPECT_THAT(UnitsOf(instance), ElementsAre(kRadian, kCentimetre, kDegree, kInch));
}

TEST_F(AssemblyWalk, LeavesOutOccurrencesThatAreNoPartOfTheModel) {
    // Each of these drops out for a different reason. The five bolts still use up their numbers,
    // which is why the one kept at the end is Bolt:6, and the missing file raises no event because
    // it is suppressed.
    frame.Add(bolt)->SetSuppressed(true);
    frame.Add(bolt)->SetExcluded(true);
    frame.Add(bolt, {}, Kind::kVirtual);
    frame.Add(bolt, {}, Kind::kSimulation);
    frame.Add(bolt)->SetUFRxInstance(nullptr);
    frame.AddMissing(LR"(C:\gone\Nut.vkp)")->SetSuppressed(true);
    frame.Add(bolt);

    const Graph graph = Produce(frame);

    EXPECT_THAT(graph.Labels<KVX::IInstance>(), ElementsAre("Bolt:6"));
    EXPECT_THAT(graph.Events(), IsEmpty());
}

TEST_F(AssemblyWalk, ReportsAMissingFileOncePerAssembly) {
    const std::wstring path = LR"(C:\gone\Nut.vkp)";
    clamp.AddMissing(path);
    // Frame misses the same path twice and clamp misses it once but is placed twice, yet two
    // events come out, one for each assembly. The occurrence without a path raises none, since
    // both events carry the real path.
    for (const std::wstring& missing : {path, path, std::wstring()}) frame.AddMissing(missing);
    frame.Place(clamp).Place(clamp);

    EXPECT_THAT(Produce(frame, {.withoutEvents = true}).Labels<KVX::IInstance>(), ElementsAre("Clamp:1", "Clamp:2"));
    const Graph graph = Produce(frame);
    ASSERT_EQ(graph.Events().size(), 2U);
    for (const KVX::ExceptionEvent& event : graph.Events()) {
        EXPECT_EQ(event.Exception().FileName().ToWide(), path);
        EXPECT_EQ(static_cast<int>(event.Exception().Reporter()), 2);
        EXPECT_EQ(static_cast<int>(event.Exception().ErrorCode()), 1);
    }
}

TEST_F(AssemblyWalk, DifferentDocumentsNeverShareADefinition) {
    for (const wchar_t* path : {LR"(C:\work\Bolt.vkp)", LR"(C:\work\Bolt_1.vkp)", LR"(C:\work\BOLT.vkp)",
                                LR"(C:\work\bolt_2.vkp)", L"Unsaved", L"Other", L"UNSAVED"}) {
        frame.Place(path == bolt.Document().GetPathName() ? bolt : host.NewPart(path));
    }

    // Names are compared without regard to case: BOLT clashes with Bolt, and BOLT_1 would clash
    // with Bolt_1, so it becomes BOLT_1_1. For a document without a folder the number goes in
    // front. The second run shows that the first leaves no names taken.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(ComponentLabels(Produce(frame)),
                    ElementsAre("Bolt", "Bolt_1", "BOLT_1_1", "bolt_2", "Unsaved", "Other", "_1UNSAVED"));
    }
}

TEST_F(AssemblyWalk, APartDocumentIsNeverGivenTheDefinitionOfAnotherKind) {
    frame.Place(clamp);
    // These parts have the very paths of clamp and of the root. Looked up by path alone they would
    // get an assembly's definition, so both are left out.
    for (AssemblyBuilder* namesake : {&clamp, &frame}) {
        frame.Place(host.NewPart(namesake->Document().GetPathName()).AddBox({1, 1, 1}));
    }

    const Graph graph = Produce(frame);

    EXPECT_THAT(graph.Labels<KVX::IInstance>(), ElementsAre("Clamp:1"));
    EXPECT_THAT(graph.All<KVX::IPart>(), IsEmpty());
}

TEST_F(AssemblyWalk, CopiesOfAnAssemblyFileKeepTheirOwnContent) {
    auto& copy = host.NewAssembly(LR"(C:\backup\Clamp.vka)").Place(host.NewPart(LR"(C:\backup\Nut.vkp)"));
    // With equal guids both files would give their assemblies the same id. The second one gets
    // "~2", while both keep the label Clamp.
    copy.Document().GetRSeDb().SetGuid(clamp.Document().GetRSeDb().Guid());
    frame.Place(clamp.Place(bolt)).Place(copy);

    const Graph graph = Produce(frame);

    EXPECT_THAT(ComponentLabels(graph), ElementsAre("Clamp", "Bolt", "Clamp", "Nut"));
    EXPECT_EQ(graph.Ids<KVX::IAssembly>().at(2), graph.Ids<KVX::IAssembly>().at(1) + "~2");
}

TEST_F(AssemblyWalk, AUniqueNameNeverTakesThatOfTheRoot) {
    const Occurrence inner = clamp.Add(bolt);
    auto& root = host.NewAssembly(LR"(C:\work\Clamp_1.vka)").Place(clamp);
    // The override needs a second definition of clamp. The name Clamp_1 already belongs to the
    // root, so it becomes Clamp_1_1.
    root.OverrideBody({root.Add(clamp), inner}, bolt.Body(0), Box({1, 1, 1}));

    EXPECT_THAT(Produce(root).Labels<KVX::IAssembly>(), ElementsAre("Clamp_1", "Clamp", "Clamp_1_1"));
}

TEST_F(AssemblyWalk, ThePlainOccurrencesShareTheDocumentsFileWhereverTheOverriddenOneStands) {
    struct Case {
        AssemblyBuilder* root;
        bool overriddenFirst;
        std::vector<std::string> instances;
    };
    // Separate roots keep the two cases apart. The definition that is met first gets the plain
    // name, so the overridden one is Bolt in the second case, but in neither case does it go
    // through Bolt.vkp.
    const Case cases[]{
        {&frame, false, {"Bolt:1 in Bolt.vkp: Bolt", "Bolt:2 in Bolt.vkp: Bolt", "Bolt:3 Bolt_1"}},
        {&clamp, true, {"Bolt:1 Bolt", "Bolt:2 in Bolt.vkp: Bolt_1", "Bolt:3 in Bolt.vkp: Bolt_1"}},
    };
    for (const Case& expected : cases) {
        AssemblyBuilder& root = *expected.root;
        const auto addOverridden = [&] { root.OverrideBody({root.Add(bolt)}, bolt.Body(0), Box({1, 1, 1})); };
        if (expected.overriddenFirst) addOverridden();
        root.Place(bolt).Place(bolt);
        if (!expected.overriddenFirst) addOverridden();

        const Graph graph = Produce(root, {.on = {&Options::SetProduceFileForComponent}});

        std::vector<std::string> instances;
        for (const auto* instance : graph.All<KVX::IInstance>()) instances.push_back(Placement(graph, *instance));
        EXPECT_THAT(instances, ElementsAreArray(expected.instances));
        EXPECT_EQ(graph.All<KVX::IFile>().size(), 2U);
    }
}

TEST_F(AssemblyWalk, TheFileOfAnImportedComponentIsTheForeignOneOnRequest) {
    bolt.Document().MakeLocal(LR"(C:\foreign\Bolt.step)");
    frame.Place(bolt);

    for (const bool structureOfFiles : {false, true}) {
        Settings settings{.on = {&Options::SetProduceFileForComponent}};
        settings.options.SetExportFileStructureOnly(structureOfFiles);
        KVX::UTF16String path;
        // The root's own file comes first, so the component's is at 1.
        Produce(frame, settings).All<KVX::IFile>().at(1)->FilePath(path);
        EXPECT_EQ(path.ToWide(), structureOfFiles ? LR"(C:\foreign\Bolt.step)" : LR"(C:\work\Bolt.vkp)");
    }
}

TEST_F(AssemblyWalk, ObfuscatedLabelsCountComponentsAndTheirInstances) {
    frame.Place(clamp.Place(bolt)).Place(bolt).Place(clamp);

    const Graph graph = Produce(frame, {.on = {&Options::SetObfuscateLabels}});

    // Components are numbered as they are first met: frame 1, clamp 2, bolt 3. An instance takes
    // its component's number and a count that runs across assemblies, so the bolt placed directly
    // in frame is 3:2.
    EXPECT_THAT(graph.Labels<KVX::IComponent>(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(graph.Labels<KVX::IInstance>(), ElementsAre("2:1", "3:1", "3:2", "2:2"));
}

TEST_F(AssemblyWalk, AStructureOnlyRunHasBareInstancesAndClientGraphics) {
    const Occurrence inner = clamp.Add(bolt);
    const Occurrence outer = frame.Add(clamp);
    // The move, the body override and the view would each leave overrides in a full run. Here only
    // the instances, their definitions and the client graphics may remain.
    frame.Move(L"Open", {outer, inner}, Translation(1, 0, 0)).AddWeldBead(Box({1, 1, 1}));
    frame.OverrideBody({outer, inner}, bolt.Body(0), Box({1, 1, 1}));
    DesignViewBuilder(frame, L"Master").Hide({{outer}}).Colour({{outer}}, Red(frame));
    ClientGraphicsBuilder(frame, L"Arrow").Add(UnitTriangle());

    const Graph graph =
        Produce(frame, {.on = {kUnderAssembly, &Options::SetExportClientGraphics}, .filter = {.structureOnly = true}});

    EXPECT_THAT(graph.Labels(), ElementsAre("Frame", "Frame", "Clamp:1", "Clamp", "Bolt:1", "Bolt", "Arrow"));
    EXPECT_THAT(OverridesOf(graph), IsEmpty());
    const auto& instance = graph.Find<KVX::IInstance>("Clamp:1");
    KVX::UTF8String versionId;
    EXPECT_TRUE(instance.IsVisible() && instance.IsNetVisible() && instance.Styles().IsEmpty());
    EXPECT_FALSE(IsSpecified(instance.VersionPersistentId(versionId)));
    EXPECT_THAT(UnitsOf(instance), Each(KVX::UnitTypeEnum::kNone));
}

TEST_F(AssemblyWalk, ChildrenAreInstancesThenOverridesThenClientGraphics) {
    // The graphics are added before the occurrences and must still come last.
    ClientGraphicsBuilder(frame).Add(UnitTriangle()).Add(UnitTriangle());
    frame.OverrideBody({frame.Add(bolt)}, bolt.Body(0), Box({1, 1, 1}));
    frame.Place(clamp);

    EXPECT_THAT(Produce(frame).All<KVX::IPolygonMesh>(), IsEmpty());
    const Graph graph = Produce(frame, {.on = {kUnderAssembly, &Options::SetExportClientGraphics}});
    EXPECT_THAT(Graph::LabelsOf(graph.Children(graph.Root<KVX::IAssembly>())),
                ElementsAre("Bolt:1", "Clamp:1", "", "ClientFeature0", "ClientFeature1"));
}

TEST_F(AssemblyWalk, ClientGraphicsLieInTheSpaceOfTheirOwnAssembly) {
    ClientGraphicsBuilder(clamp).Place(Translation(0, 0, 3)).Add(UnitTriangle());
    frame.Place(clamp).Place(clamp, Translation(10, 0, 0));

    const Graph graph = Produce(frame, {.on = {&Options::SetExportClientGraphics}});

    EXPECT_THAT(graph.Labels<KVX::IPolygonMesh>(), ElementsAre("ClientFeature0"));
    // The graph holds one mesh, inside clamp's definition, and each placement of clamp shows it
    // again: z stays at 3, and x moves by 10.
    EXPECT_THAT(PlacedBoxes(graph), ElementsAre("(0, 0, 3) to (1, 1, 3)", "(10, 0, 3) to (11, 1, 3)"));
}

TEST_F(AssemblyWalk, ClientGraphicsDoNotTakeTheIdOfAnInstance) {
    ClientGraphicsBuilder(frame).Add(UnitTriangle());
    const Settings settings{.on = {&Options::SetExportClientGraphics}};
    // A first run is needed to learn the id that the mesh takes when nothing competes for it.
    const std::string meshId = Produce(frame, settings).Only<KVX::IPolygonMesh>().Id().Str();
    // The mesh's numbers run together into one that an occurrence of a large assembly has.
    const auto number = std::stoul(meshId.substr(meshId.rfind('/') + 1));
    while (frame.Document().GetFragment().ReserveId() + 1 < number) continue;
    // The loop above stops one short of the mesh's number: for 110 it would end once 109 is
    // reserved, and this occurrence would get 110.
    frame.Place(bolt);

    const Graph graph = Produce(frame, settings);

    EXPECT_EQ(graph.Only<KVX::IInstance>().Id().Str(), meshId);
    EXPECT_EQ(graph.Only<KVX::IPolygonMesh>().Id().Str(), meshId + "~2");
}

TEST_F(AssemblyWalk, IndexesBeyondTheCountAreRefused) {
    const Graph graph = Produce(frame.Place(bolt));
    const auto& root = graph.Root<KVX::IAssembly>();
    KVX::IdSet path{"untouched"};
    KVX::IdSet styles;
    KVX::Matrix3d transform;
    bool visible = false;

    EXPECT_THAT([&] { root.Child(1); },
                ThrowsMessage<KVX::GeneralException>(StrEq("Invalid index to child of VelkorAssembly.")));
    EXPECT_THROW(root.VisibilityOverride(0, path, visible), std::out_of_range);
    EXPECT_THROW(root.StyleOverride(0, path, styles), std::out_of_range);
    // Unlike the two getters above, this one does not throw. It leaves its arguments alone, which
    // the value put in path beforehand makes visible.
    dynamic_cast<const KVX::IOverridingTransformation&>(root).TransformOverride(0, path, transform);
    EXPECT_THAT(path, ElementsAre("untouched"));
}

TEST_F(AssemblyWalk, ChangeKeysAreTheDigestsOfTheirPieces) {
    const Occurrence inner = clamp.Add(bolt);
    const Occurrence outer = frame.Add(clamp, Translation(5, 0, 0));
    frame.Move(L"Open", {outer, inner}, Translation(5, 0, 0));
    // The same colour is given twice: the instance's digest below has red twice, while the
    // override entry in the root's digest has it once.
    DesignViewBuilder(frame, L"Master").Hide({{outer}}).Colour({{outer}}, Red(frame)).Colour({{outer}}, Red(frame));

    const Graph graph = Produce(frame, {.off = {&Options::SetExportFileProperties}});

    auto& root = graph.Root<KVX::IAssembly>();
    auto& instance = graph.Find<KVX::IInstance>("Clamp:1");
    const KVX::UTF8String id = instance.Id();
    const KVX::UTF8String red = instance.Styles().At(0);
    // Numbers have six decimals and no separator, row by row, with the shift of 5 at the end of
    // the first row. The placement and the move are equal, so one text serves both digests.
    const KVX::UTF8String matrix =
        "1.0000000.0000000.0000005.000000"
        "0.0000001.0000000.0000000.000000"
        "0.0000000.0000001.0000000.000000"
        "0.0000000.0000000.0000001.000000";
    using KVX::StringUtil::AStringToSHA1;
    EXPECT_EQ(ChangeKeyOf(instance),
              AStringToSHA1(matrix + "Clamp:1" + "133514" + "1" + instance.ChildId().Id() + "00" + red + red));
    // The tail lists the overrides as hidden, coloured and moved, each as the ids of its path
    // followed by its value. The order counts, since a swap would give another digest.
    EXPECT_EQ(ChangeKeyOf(root), AStringToSHA1("frame133514" + red + "1" + id + (id + "0") + (id + red) +
                                               (id + graph.Find<KVX::IInstance>("Bolt:1").Id() + matrix)));
    for (KVX::IObject* object : std::initializer_list<KVX::IObject*>{&root, &instance}) {
        KVX::UTF8String key;
        EXPECT_FALSE(IsSpecified(object->ChangeKey(KVX::SnapshotVersionEnum::kVersion1, key)));
        EXPECT_EQ(key, AStringToSHA1(""));
    }
}

/// A modifier whose data the host cannot read while `damaged` is set.
class DamagedModifier final : public UCxDVOccVisibilityModifier {
public:
    DamagedModifier(const RDxOccurrencePath& path, const bool& damaged)
        : UCxDVOccVisibilityModifier(path, false), damaged_(damaged) {}

    RSeRef<RDxNode> GetNode() const override {
        if (damaged_) throw std::runtime_error("Damaged.");
        return {};
    }

private:
    // This is a reference, so the test can flip its flag after the modifier has been built. The
    // flag must live for as long as GetNode may be called.
    const bool& damaged_;
};

TEST_F(AssemblyWalk, AnExceptionOfTheHostPassesThroughAndSparesTheNextRun) {
    bool damaged = false;
    const Occurrence inner = clamp.Add(bolt);
    DesignViewBuilder(frame, L"Master").Add<DamagedModifier>(RDxOccurrencePath{frame.Add(clamp), inner}, damaged);

    // The flag is set only after the view is built, so the exception comes from within Produce.
    damaged = true;
    EXPECT_THAT([&] { Produce(frame); }, ThrowsMessage<std::runtime_error>(StrEq("Damaged.")));
    // The path of the current occurrence is reachable from outside the run and outlasts it. Steps
    // left on it by the exception would still be there when the next run starts.
    EXPECT_TRUE(CurrentOccurrencePath().IsEmpty());

    damaged = false;
    const Graph graph = Produce(frame);
    EXPECT_THAT(OverridesOf(graph), ElementsAre("Clamp:1/Bolt:1 hidden"));
    // Only the bolt inside is hidden, so the clamp that holds it stays visible.
    EXPECT_TRUE(graph.Find<KVX::IInstance>("Clamp:1").IsNetVisible());
}

}  // namespace
