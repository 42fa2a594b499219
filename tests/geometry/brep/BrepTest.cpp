/*
 * Checks what a brep object answers about a body: persistent ids, node and weldment data,
 * annotation marks, change key, type, placement and units. Each test starts from a fixture part
 * with two boxes. Some read the breps out of a produced graph, others construct one directly to
 * choose its arguments.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builders/Host.h"
#include "builders/Placements.h"
#include "geometry/brep/BodyBrep.h"
#include "geometry/brep/PersistentIds.h"
#include "kvx/api/IPart.h"
#include "kvx/pmi/TargetedObjectExtensionData.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using testing::ElementsAre;
using testing::IsEmpty;
using Type = KVX::IBrep::ProducerGeometryTypeEnum;

class Brep : public testing::Test {
protected:
    Host host;
    PartBuilder& part = host.NewPart(LR"(C:\p\Bracket.vkp)").AddBox({1, 1, 1}).AddBox({2, 2, 2});
    BODY* box = &part.Body(0).Shape();
};

TEST_F(Brep, NumbersItsFacesAndThenItsEdgesForThePersistentIds) {
    box->Face(1).SetPersistentNames({{7, -8}, {9}});
    box->Edge(0).SetPersistentNames({});

    const Graph graph = Produce(part);
    const auto& map = *graph.Find<VelkorBrep>("Solid1").PersistentIDsMap();

    // A box has 6 faces and 12 edges: faces take the indexes 0 to 5, edges 6 to 17.
    ASSERT_EQ(map.Size(), 18);
    ASSERT_EQ(map.At(1).value.Items().size(), 2);
    EXPECT_THAT(map.At(1).value.Items()[0].Items(), ElementsAre(7, -8));
    EXPECT_EQ(map.At(6).id, "6");
    // Edge 0 lost its names above but keeps its entry, with an empty value, so the numbers after
    // it do not shift.
    EXPECT_THAT(map.At(6).value.Items(), IsEmpty());
    EXPECT_EQ(map.At(17).id, "17");
    EXPECT_THAT(map.At(17).value.Items().at(0).Items(), ElementsAre(2, 11));

    BODY empty;
    VelkorBrep bare("bare", "", &empty, Type::kSolid, 0, false);
    SetBrepPersistentIds(&bare);
    // With neither faces nor edges there is no map at all, not an empty one.
    EXPECT_EQ(bare.PersistentIDsMap(), nullptr);
}

TEST_F(Brep, AnswersItsNodeAlwaysAndTheWeldmentIdentityOnlyInAWeldment) {
    const Graph graph = Produce(part);
    auto& first = graph.Find<VelkorBrep>("Solid1");
    const KVX::Json node = DataOf(first, kNUVXNodeIdExtensionDataTypeId);

    EXPECT_EQ(node["nodeId"].AsInt(), part.Body(0).Node()->GetId());
    EXPECT_EQ(node["participantId"].AsInt(), 0);
    // Both bodies are of one part, so the guid has to tell bodies apart, not parts.
    EXPECT_NE(node["participantGuid"],
              DataOf(graph.Find<VelkorBrep>("Solid2"), kNUVXNodeIdExtensionDataTypeId)["participantGuid"]);
    EXPECT_TRUE(DataOf(first, kWeldmentIdentityExtensionData2TypeId).IsNull());

    VelkorBrep bead("bead", "", box, Type::kSolid, 3, /*weldment=*/true);
    EXPECT_TRUE(DataOf(bead, kWeldmentIdentityExtensionData2TypeId)["isWeldment"].AsBool());
}

TEST_F(Brep, ShowsTheMarksOfAnnotationsOnlyWithPmi) {
    constexpr auto kTypeId = PMI3DAExtensionData::TargetedObjectExtensionData::kExtensionDataTypeId;
    for (const bool pmi : {false, true}) {
        const Graph graph = Produce(part, {.filter = {.pmiAndViews = pmi}});
        auto& brep = graph.Find<VelkorBrep>("Solid1");
        EXPECT_TRUE(DataOf(brep, kTypeId).IsNull());

        // Two calls give two marks, as the second does not replace the first; without PMI both
        // leave the data null, counted below as 0.
        brep.AddTargetedObjectExtensionData();
        brep.AddTargetedObjectExtensionData();

        const KVX::Json marks = DataOf(brep, kTypeId);
        EXPECT_EQ(marks.IsNull() ? 0 : marks.Size(), pmi ? 2 : 0);
    }
}

TEST_F(Brep, ItsChangeKeyFollowsTheTypeTheExtraTextAndTheFaceStyles) {
    const Production production(part);
    const auto keyOf = [&](Type type, const char* text, const char* styledFace = nullptr) {
        VelkorBrep brep("id", "label", box, type, 1, false);
        brep.SetExtraKeyText(text);
        KVX::SubEntityToStylesMap styles;
        if (styledFace != nullptr) styles.Add(styledFace, {"red"});
        brep.AppendStylesToMap(styles);
        // The first snapshot version is expected to give an empty key for each input; the
        // comparisons below use the default version.
        EXPECT_TRUE(ChangeKeyOf(brep, KVX::SnapshotVersionEnum::kVersion1).IsEmpty());
        return ChangeKeyOf(brep);
    };

    const KVX::UTF8String key = keyOf(Type::kSolid, "a");
    EXPECT_EQ(key.Str().size(), 40);
    // Each call of keyOf builds a new brep, so equal keys show that the key rests on content and
    // not on the object.
    EXPECT_EQ(key, keyOf(Type::kSolid, "a"));
    EXPECT_NE(key, keyOf(Type::kSurface, "a"));
    EXPECT_NE(key, keyOf(Type::kSolid, "b"));
    EXPECT_NE(key, keyOf(Type::kSolid, "a", "0"));

    KVX::UTF8String untouched = "as it was";
    VelkorBrep bodiless("id", "label", nullptr, Type::kSolid, 1, false);
    // Without a body the out parameter must keep the caller's text; the return code alone tells
    // that there is no key.
    EXPECT_EQ(bodiless.ChangeKey(KVX::SnapshotVersionEnum::kVersion2, untouched), KVX::kNotSpecified);
    EXPECT_EQ(untouched, "as it was");
}

TEST_F(Brep, OfAnAssemblysOwnBodyIsClassifiedPlacedAndInTheOwnersUnits) {
    const Production production(part);
    const auto create = [&](BODY* body) {
        return CreateBodyBrep(body, production.Root<KVX::IPart>(), "id", "12", Translation(1, 2, 3), /*visible=*/false,
                              {"red"}, 12, false);
    };

    // The temporary body lives until the end of the statement, so the brep is queried within it.
    EXPECT_EQ(create(Sheet(1, 1).get())->SrcGeomType(), Type::kSurface);
    EXPECT_EQ(create(Wire({{0, 0, 0}, {1, 0, 0}}).get())->SrcGeomType(), Type::kWire);
    const auto brep = create(box);
    EXPECT_EQ(brep->SrcGeomType(), Type::kSolid);
    EXPECT_FALSE(brep->IsVisible());
    EXPECT_TRUE(brep->IsNetVisible());
    // Row 1 and column 3, counted from 0, hold the y of Translation(1, 2, 3).
    EXPECT_EQ(brep->Transform()->Element(1, 3), 2);
    KVX::UnitTypeEnum length{};
    KVX::UnitTypeEnum angle{};
    brep->DisplayLengthUnit(length);
    brep->DisplayAngleUnit(angle);
    EXPECT_EQ(length, KVX::UnitTypeEnum::kMillimetre);
    EXPECT_EQ(angle, KVX::UnitTypeEnum::kDegree);
}

}  // namespace
