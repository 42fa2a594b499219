/*
 * Checks who owns the semantic objects in the registry and when they become visible. An object
 * belongs to the owner that first adds or adopts it. Shape aspects are made on request and shared
 * by their set of entities, and one of them can later turn into a datum feature without losing its
 * id.
 */
#include <memory>
#include <utility>

#include <gmock/gmock.h>

#include "kvx/pmi/Note.h"
#include "pmi/semantic/VelkorPMISemanticRegistry.h"

namespace {

using namespace PMI3DAExtensionData;
using KVX::Json;
using KVX::UTF8String;

PathWithSubEntId Face(const char* name) { return {{"BODY"}, name}; }

// The owner must already have data, because the result of the lookup is dereferenced unchecked.
Json RecordOf(const VelkorPMISemanticRegistry& registry, const UTF8String& owner) {
    return Json::Parse(registry.FindSemanticData(owner)->AsExtensionDataContent(KVX::UnitTypeEnum::kCentimetre).Data());
}

TEST(SemanticRegistry, AnIdStaysWithItsFirstOwner) {
    VelkorPMISemanticRegistry registry;
    auto first = registry.Make<SimpleNote>(SemanticKind::kSimpleNote);
    auto second = std::make_unique<SimpleNote>();
    // Both objects now carry the same id, so adding the second under "b" must be refused. Neither
    // that nor the null object may leave a record for "b".
    second->SetId(first->Id());

    registry.AddObject("a", std::move(first));
    registry.AddObject("b", std::move(second));
    registry.AddObject("b", nullptr);

    EXPECT_EQ(registry.OwnerOf("SimpleNote.1"), "a");
    EXPECT_EQ(registry.FindSemanticData("b"), nullptr);
    EXPECT_EQ(RecordOf(registry, "a"), Json::Parse(R"({"lengthUnit":"centimetre","simpleNoteIds":["SimpleNote.1"],
        "objects":[{"id":"SimpleNote.1","type":"SimpleNote","name":"SimpleNote.1","text":""}]})"));
}

TEST(SemanticRegistry, OneSetOfEntitiesHasOneAspectWhichTheFirstAdopterOwns) {
    VelkorPMISemanticRegistry registry;
    const UTF8String id = registry.GetShapeAspect({Face("Face1"), Face("Face0")}, false).Id();

    // The order of the faces does not matter, but a subset of them is a different aspect. Until an
    // owner adopts it, an aspect is hidden from QueryObject.
    EXPECT_EQ(registry.GetShapeAspect({Face("Face0"), Face("Face1")}, false).Id(), id);
    EXPECT_NE(registry.GetShapeAspectForPath(Face("Face0"), false).Id(), id);
    EXPECT_EQ(registry.QueryObject(id), nullptr);

    registry.Adopt("a", id);
    registry.Adopt("b", id);
    EXPECT_EQ(registry.OwnerOf(id), "a");
    EXPECT_EQ(registry.QueryObject(id), registry.FindShapeAspectById(id));
}

TEST(SemanticRegistry, PromotionKeepsIdContentAndOwner) {
    // Adoption may come before or after the promotion, and the record must be the same: type
    // DatumFeature under the id ShapeAspect.1.
    for (const bool adoptedFirst : {true, false}) {
        VelkorPMISemanticRegistry registry;
        const UTF8String id = registry.GetShapeAspectForPath(Face("Face2"), false).Id();
        if (adoptedFirst) registry.Adopt("a", id);

        const DatumFeature* feature = registry.GetDatumFeature(id);
        registry.Adopt("a", id);

        EXPECT_EQ(registry.FindShapeAspectById(id), feature);
        EXPECT_EQ(&registry.GetShapeAspectForPath(Face("Face2"), true), feature);
        EXPECT_EQ(RecordOf(registry, "a"), Json::Parse(R"({"lengthUnit":"centimetre","shapeAspectIds":["ShapeAspect.1"],
            "objects":[{"id":"ShapeAspect.1","type":"DatumFeature","name":"ShapeAspect.1",
                        "items":[{"path":["BODY"],"entity":"Face2"}]}]})"));
    }
}

TEST(SemanticRegistry, OnlyAspectsHaveADatumFeature) {
    VelkorPMISemanticRegistry registry;
    registry.AddObject("a", registry.Make<SimpleNote>(SemanticKind::kSimpleNote));

    // Refused are an object of another kind, an unknown id, and a face for which no aspect was
    // ever made.
    EXPECT_EQ(registry.GetDatumFeature("SimpleNote.1"), nullptr);
    EXPECT_EQ(registry.GetDatumFeature("unknown"), nullptr);
    EXPECT_EQ(registry.PromoteToDatumFeature({Face("Face0")}), nullptr);
}

}  // namespace
