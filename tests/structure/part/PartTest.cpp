/*
 * Checks how a part document becomes a part with child geometry: ids, labels, units, order of
 * children, colours, visibility and change keys. A test shapes the fixture's plate through its
 * builder, runs the producer and compares what comes out. Produce gives a graph whose objects can
 * be listed and searched, while Production gives a run in which children appear as they are asked
 * for; the tests about lazy creation depend on that difference. Changes to the host must come
 * before the run that should see them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/Host.h"
#include "host/document/IFxBodyManagerUtil.h"
#include "host/document/RDxFeature.h"
#include "host/document/RDxUnitManager.h"
#include "kvx/api/Exceptions.h"
#include "kvx/api/IBrep.h"
#include "kvx/api/IGeometricSet.h"
#include "kvx/api/IPart.h"
#include "kvx/api/IRenderStyle.h"
#include "kvx/api/StringUtil.h"
#include "structure/part/VelkorPart.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using Type = KVX::IBrep::ProducerGeometryTypeEnum;
using Unit = KVX::UnitTypeEnum;
using Version = KVX::SnapshotVersionEnum;

constexpr GUID kFileGuid{0x0A0B0C0D, 0x0E0F, 0x1011, {0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19}};
// The file name in capitals, an at sign and kFileGuid in braces. Geometry ids append to it, for
// example "/2" for a body.
const std::string kPartId = "PLATE.VKP@{0A0B0C0D-0E0F-1011-1213-141516171819}";

// Gives each test its own host with one open part document, whose fixed GUID makes the ids
// predictable.
class Part : public testing::Test {
protected:
    Part() { plate.Document().GetRSeDb().SetGuid(kFileGuid); }

    /// The red component of the geometry's one style; -1 without a style.
    static int RedOf(const Graph& graph, const KVX::IGeometry& geometry) {
        if (geometry.Styles().IsEmpty()) return -1;
        KVX::Color colour;
        graph.Load<KVX::IRenderStyle>(geometry.Styles().At(0)).DiffuseColor(colour);
        return colour.Red();
    }

    // Dividing by 255 lets the level come back as the same integer: Red(10) is stored as 10/255
    // and RedOf reads 10.
    RSeRef<FWxRenderingStyle> Red(int level) {
        return Colour(plate, L"Red" + std::to_wstring(level), {static_cast<float>(level) / 255, 0, 0, 1});
    }

    // Must stay declared before plate, since members are initialised in order and plate is
    // obtained from this host.
    Host host;
    PartBuilder& plate = host.NewPart(LR"(C:\work\Plate.vkp)");
};

TEST_F(Part, IsNamedAfterItsFileAndHasItsDocumentsUnits) {
    plate.SetLengthUnit(RDxUnitSimple::EType::kInch);
    const Graph graph = Produce(plate);
    const auto& part = graph.Only<KVX::IPart>();

    EXPECT_EQ(part.Id(), kPartId);
    EXPECT_EQ(part.Label(), "Plate");
    KVX::UTF8String version;
    EXPECT_EQ(part.VersionPersistentId(version), KVX::kSpecified);
    EXPECT_EQ(version, "{0A0B0C0D-0E0F-1011-1213-141516171819}");

    std::array<Unit, 4> units{};
    part.LengthUnit(units[0]);
    part.AngleUnit(units[1]);
    part.DisplayLengthUnit(units[2]);
    part.DisplayAngleUnit(units[3]);
    // The inch set above reaches the display unit only. The geometry itself stays in centimetres
    // and radians.
    EXPECT_THAT(units, ElementsAre(Unit::kCentimetre, Unit::kRadian, Unit::kInch, Unit::kDegree));
}

TEST_F(Part, NeverSavedAndWithoutUnitsLeavesThoseUnspecified) {
    // Unlike the fixture's plate, this document is given no GUID, so nothing follows the at sign
    // in its id and it has no version id.
    auto& draft = host.NewPart(L"Part1.vkp");
    draft.Document().GetUnitManager()->System().CurrentUnitSystem() = {};
    const Graph graph = Produce(draft, {.on = {&Options::SetObfuscateLabels}});
    const auto& part = graph.Only<KVX::IPart>();

    KVX::UTF8String version;
    Unit unit{};
    EXPECT_EQ(part.Id(), "PART1.VKP@");
    EXPECT_EQ(part.Label(), "1");
    EXPECT_EQ(part.VersionPersistentId(version), KVX::kNotSpecified);
    EXPECT_EQ(part.DisplayLengthUnit(unit), KVX::kNotSpecified);
    EXPECT_EQ(part.DisplayAngleUnit(unit), KVX::kNotSpecified);
}

TEST_F(Part, DeliversSolidsThenFeatureGroupsThenLooseSurfaces) {
    plate.AddSurface(L"Loose1", Sheet(1, 1));
    plate.AddSurfaceFeature(L"Loft", L"Skin", Sheet(1, 1)).Add(Sheet(2, 2));
    // A second feature that refers to a body already grouped by Loft must not produce another set.
    plate.Document().NewNode<RDxFeature>(L"Same output again", plate.Body(1).Node());
    plate.AddSolid(L"Block", Box({1, 1, 1}));
    plate.AddSurface(L"Loose2", Sheet(1, 1));
    // None of the next four bodies may come out: a construction body, a solid to which no shape is
    // added, one whose shape has no lumps, and one that is made as a bare node.
    BodyBuilder(plate, L"Construction", RDxBody::EKind::kConstruction).Add(Box({1, 1, 1}));
    BodyBuilder(plate, L"Failed", RDxBody::EKind::kSolid);
    BodyBuilder(plate, L"Without lumps", RDxBody::EKind::kSolid).Add(std::make_unique<BODY>());
    plate.Document().NewNode<RDxBody>(L"Not shown", RDxBody::EKind::kSolid)->AddBody(Box({1, 1, 1}));

    const Graph graph = Produce(plate);

    EXPECT_THAT(graph.Labels<KVX::IGeometry>(), ElementsAre("Block", "Loft", "Skin", "Skin", "", "Loose1", "Loose2"));
    // The id of a set is that of its first surface, a comma and the feature's name in capitals:
    // "/3" and Loft give "/3,LOFT". The set ahead of the loose surfaces has no name, so its id
    // ends at the comma, "/2,".
    EXPECT_THAT(graph.Ids<KVX::IGeometry>(),
                ElementsAre(kPartId + "/7", kPartId + "/3,LOFT", kPartId + "/3", kPartId + "/5", kPartId + "/2,",
                            kPartId + "/2", kPartId + "/8"));
    EXPECT_EQ(graph.Find<KVX::IBrep>("Block").SrcGeomType(), Type::kSolid);
    EXPECT_EQ(graph.Find<KVX::IBrep>("Skin").SrcGeomType(), Type::kSurface);
}

TEST_F(Part, WithoutSetsForIndividualSurfacesOnlyFlaggedGroupsStaySets) {
    plate.AddSurfaceFeature(L"Quilt", L"Patches", Sheet(1, 1)).Add(Sheet(2, 2)).Group();
    plate.AddSurfaceFeature(L"Loft", L"Skin", Sheet(1, 1)).Add(Sheet(2, 2));

    const Graph graph = Produce(plate, {.off = {&Options::SetExportGeometricSetsForIndividualSurfaces}});

    // Loft is not flagged, so its set goes and its two sheets leave a single Skin, while Quilt
    // keeps its set and both Patches.
    EXPECT_THAT(graph.Labels<KVX::IGeometry>(), ElementsAre("Quilt", "Patches", "Patches", "Skin"));
    // Quilt's set has children 0 and 1, so index 2 is the first one past the end.
    EXPECT_THAT([&] { graph.Only<KVX::IGeometricSet>().ChildId(2); },
                ThrowsMessage<std::out_of_range>(StrEq("invalid vector<T> subscript")));
}

TEST_F(Part, OnlySolidsFallBackToThePartsColour) {
    plate.Colour(Red(10)).AddBox({1, 1, 1});
    plate.AddSolid(L"Own", Box({1, 1, 1})).Colour(Red(20)).FaceColour(kTopFace, Red(30));
    plate.AddSurfaceFeature(L"Loft", L"Skin", Sheet(1, 1)).Colour(Red(40));
    plate.AddSurface(L"Bare", Sheet(1, 1));

    const Graph graph = Produce(plate);

    std::vector<int> reds;
    for (const auto* geometry : graph.All<KVX::IGeometry>()) reds.push_back(RedOf(graph, *geometry));
    // In order: the plain box with the part's 10, Own with 20, the Loft set and its Skin with 40
    // each, then the unnamed set and Bare, which get no style even though the part has a colour.
    EXPECT_THAT(reds, ElementsAre(10, 20, 40, 40, -1, -1));
    EXPECT_EQ(graph.Find<KVX::IBrep>("Own").StylesMap()->At(0).id, "5");
    // The part lists the four colours used, 10, 20, 30 and 40, so the one that sits on a single
    // face counts too.
    EXPECT_EQ(graph.Only<KVX::IPart>().StyleSet().Size(), 4);
}

TEST_F(Part, ShowsItsActiveDesignViewUnlessViewsAreDelivered) {
    // Three bodies start with the part's red of 10, and the third is hidden in the document
    // itself. The view then recolours the part and the first body, hides the second and shows the
    // third.
    plate.Colour(Red(10)).AddBox({1, 1, 1}).AddBox({1, 1, 1}).AddBox({1, 1, 1});
    plate.Body(2).Hide();
    DesignViewBuilder(plate, L"Review")
        .Colour(plate.Document().GetPart(), Red(20))
        .Colour(plate.Body(0).Node(), Red(30))
        .Hide(plate.Body(1).Node())
        .Show(plate.Body(2).Node())
        .Activate();

    const auto looks = [&](bool pmiAndViews) {
        const Graph graph = Produce(plate, {.filter = {.pmiAndViews = pmiAndViews}});
        std::vector<std::pair<int, bool>> result;
        for (const auto* brep : graph.All<KVX::IBrep>()) result.emplace_back(RedOf(graph, *brep), brep->IsVisible());
        return result;
    };
    using testing::Pair;
    // The view's look is baked into the bodies: the first has its own 30, the others take the
    // view's 20 for the part, and visibility follows Hide and Show.
    EXPECT_THAT(looks(false), ElementsAre(Pair(30, true), Pair(20, false), Pair(20, true)));
    // With views delivered as objects of their own, the bodies keep the document's look, so the
    // third stays hidden.
    EXPECT_THAT(looks(true), ElementsAre(Pair(10, true), Pair(10, true), Pair(10, false)));
}

TEST_F(Part, WithoutDesignViewsARootPartsBodiesKeepTheirIdsButLoseNameAndColour) {
    plate.AddSolid(L"Block", Box({1, 1, 1})).Colour(Red(10));
    plate.Document().SetDesignViewManager({});

    const Graph graph = Produce(plate);

    EXPECT_THAT(graph.Ids<KVX::IBrep>(), ElementsAre(kPartId + "/2"));
    EXPECT_THAT(graph.Labels<KVX::IBrep>(), ElementsAre(""));
    EXPECT_THAT(graph.All<KVX::IRenderStyle>(), IsEmpty());
}

TEST_F(Part, MakesEachChildOnceInAnyOrder) {
    plate.AddBox({1, 1, 1}).AddBox({2, 2, 2}).AddBox({3, 3, 3});
    const Production run(plate);
    auto& part = run.Root<KVX::IPart>();

    // Starts with the last child on purpose: making it must not make the ones before it, so the
    // first cannot be loaded until Child(0) has been called.
    const KVX::IObject* last = &run.Load(part.Child(2).Id());
    EXPECT_EQ(run.Producer().Load(kPartId + "/2"), nullptr);
    EXPECT_EQ(part.Child(0).Id(), kPartId + "/2");
    // Asking again must give the same object at the same address, not a new one with an equal id.
    EXPECT_EQ(&run.Load(part.Child(2).Id()), last);
    EXPECT_THAT([&] { part.Child(3); },
                ThrowsMessage<KVX::GeneralException>(StrEq("Invalid index to child of VelkorPart.")));
}

TEST_F(Part, MakesAChildWithoutAnIdOnceAndNoneOfARecordWithoutABody) {
    const auto shape = Box({1, 1, 1});
    // The drawing merely provides a running producer. The part below is built by hand, and its
    // child is then looked up through this run.
    const Production run(host.NewDrawing(L"Sheet.vkd"));
    VelkorPart part(&plate.Document(), u"Plate.vkp", /*isRootPart=*/false, /*weldment=*/false, /*bodiesSupplied=*/true);
    // The first record has a number but no body and yields no child. The second has a body but
    // number 0, which leaves the child's id empty. The part gets a bare pointer, so shape is
    // declared first and outlives it.
    part.SetBodies({{.bodyNumber = 7}, {.body = shape.get(), .bodyNumber = 0}});

    ASSERT_EQ(part.ChildCount(), 1);
    EXPECT_EQ(part.Child(0).Id(), "");
    // An empty id still has to find the child already made; otherwise each call of Child(0) would
    // make another.
    const KVX::IObject* first = &run.Load("");
    EXPECT_EQ(&run.Load(part.Child(0).Id()), first);
}

TEST_F(Part, HasNoChildrenInAStructureOnlyRunOrWithoutTheBodyService) {
    plate.AddBox({1, 1, 1});
    EXPECT_EQ(Produce(plate, {.filter = {.structureOnly = true}}).Only<KVX::IPart>().ChildCount(), 0);

    // Comes after the structure-only check, so that each count of zero has one cause.
    RSe::StaticInterfaceSet().Unload(UTxGuidForIFxBodyManagerUtil());
    EXPECT_EQ(Produce(plate).Only<KVX::IPart>().ChildCount(), 0);
}

TEST_F(Part, ChangeKeysAreTheHashOfTheirPiecesInOrder) {
    plate.AddSurfaceFeature(L"Loft", L"Skin", Sheet(1, 1)).Hide();
    plate.AddBox({1, 1, 1});
    const Graph graph = Produce(plate, {.off = {&Options::SetExportFileProperties}});
    using KVX::StringUtil::AStringToSHA1;

    // Label, three units, child count, sorted child ids.
    EXPECT_EQ(ChangeKeyOf(graph.Only<KVX::IPart>()), AStringToSHA1("plate"
                                                                   "133514"
                                                                   "2" +
                                                                   kPartId + "/2,LOFT" + kPartId + "/4"));

    // Label, three units, three tolerances, visible, net visible, child count, child id, visible.
    EXPECT_EQ(ChangeKeyOf(graph.Only<KVX::IGeometricSet>(), Version::kVersion1),
              AStringToSHA1("Loft"
                            "133514"
                            "-1.000000-1.000000-1.000000"
                            "01"
                            "1" +
                            kPartId + "/2" + "0"));

    KVX::UTF8String key;
    // The result says not specified although the key is written, so a caller has to go by the
    // result and not by whether the key has text.
    EXPECT_EQ(graph.Only<KVX::IPart>().ChangeKey(Version::kVersion1, key), KVX::kNotSpecified);
    EXPECT_EQ(key, "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(Part, ChangeKeyDoesNotDependOnWhatWasAskedBefore) {
    plate.AddSolid(L"Block", Box({1, 1, 1})).Colour(Red(10)).FaceColour(kTopFace, Red(20));

    // This key is taken straight from a new run, before a child has been asked for; the one below
    // comes from a graph whose objects are already loaded. Creating children on the way must not
    // alter it.
    const KVX::UTF8String askedFirst = ChangeKeyOf(Production(plate).Root<KVX::IPart>());

    EXPECT_EQ(askedFirst, ChangeKeyOf(Produce(plate).Only<KVX::IPart>()));
}

}  // namespace
