/*
 * Each test attaches datum identifiers to faces, dimensions, frames or notes, produces the part,
 * and follows ids through the resulting semantic objects from datum to datum feature to faces. An
 * identifier takes its feature from what it is attached to, and converting it may first convert a
 * frame, which in turn may need other datums. Many tests therefore build chains and rings to pin
 * down the order of conversion and what is dropped when a datum is needed while it is still being
 * converted. The last tests run on a larger sample, the flange, and check the links between its
 * records.
 */
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Samples.h"
#include "kvx/api/IBrep.h"
#include "kvx/pmi/SemanticExtensionData.h"
#include "pmi/semantic/SemanticFixture.h"

namespace {

using namespace samples;
using KVX::Json;
using Entities = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// On the fixture's box the faces are numbered left 0, right 1, front 2, back 3, bottom 4 and top
// 5, which is how the expected entities are to be read.
class Datums : public SemanticFixture {
protected:
    // The frame has no target yet, so a test that needs one adds it with On.
    FrameBuilder AddFlatness() const { return AddFrame(part).Row(DUxCharacteristic::kFlatness, 0.01); }
    DimensionBuilder AddWidth() const { return AddLinearDimension(part, 4).On(Face(kLeftFace)).On(Face(kRightFace)); }
    // This makes the frame refer to the datum, which is the opposite direction to attaching a
    // datum to a frame. Rings arise when a test does both.
    FrameBuilder AddPositionTo(const AnnotationBuilder& datum) const {
        return AddFrame(part).Row(DUxCharacteristic::kPosition, 0.01, {.datums = {DatumOf(datum)}});
    }

    /// The entities of each datum's feature, by the datum's letter.
    std::map<std::string, Entities> ReadDatums() const {
        const Semantics semantics = Read();
        // The label is the key, so a second datum with the same label would replace the first.
        // Tests with repeated labels count the objects instead.
        std::map<std::string, Entities> datums;
        for (const Json& datum : semantics.OfType("Datum")) {
            EXPECT_EQ(Brief(semantics.Follow(datum["datumFeatureId"]), "type"), "DatumFeature");
            datums[datum["label"].AsString()] = semantics.EntitiesOf(datum["datumFeatureId"]);
        }
        return datums;
    }
};

TEST_F(Datums, AnIdentifierNeedsExactlyOneTarget) {
    // A has one target and gets a datum. B has two and C none, so neither gets one. The last
    // identifier has a target but no label, and is delivered under the empty one.
    AddDatum(part, L"A").On(Face(kTopFace));
    AddDatum(part, L"B").On(Face(kLeftFace)).On(Face(kRightFace));
    AddDatum(part, L"C");
    AddAnnotation(part, DUx3daType::kDatumIdentifier).On(Face(kBottomFace));

    EXPECT_THAT(ReadDatums(), ElementsAre(Pair("", Entities{"Face4"}), Pair("A", Entities{"Face5"})));
}

TEST_F(Datums, AnAttachedIdentifierTakesTheFeatureOfItsAnnotation) {
    AddDatum(part, L"A").On(AddWidth());
    // An absorbed diameter still gives its face to the identifier that stands on it, unlike the
    // absorbed width of G.
    AddDatum(part, L"B").On(AddDiameterDimension(part, 1).On(Face(kTopFace)).Absorbed());
    AddDatum(part, L"C").On(AddFlatness().On(Face(kBottomFace)));
    AddDatum(part, L"D").On(AddFlatness().On(AddDiameterDimension(part, 1).On(Face(kFrontFace))));
    // The frame passes on both faces of the width, so a feature may have several entities although
    // the identifier has a single target.
    AddDatum(part, L"E").On(AddFlatness().On(AddWidth()));
    AddDatum(part, L"F").On(AddFlatness().On(Face(kFrontFace)).On(Face(kBackFace)));
    // No datum is expected for G: an absorbed linear dimension gives nothing to an identifier
    // directly on it.
    AddDatum(part, L"G").On(AddWidth().Absorbed());

    EXPECT_THAT(ReadDatums(),
                ElementsAre(Pair("A", Entities{"Face0", "Face1"}), Pair("B", Entities{"Face5"}),
                            Pair("C", Entities{"Face4"}), Pair("D", Entities{"Face2"}),
                            Pair("E", Entities{"Face0", "Face1"}), Pair("F", Entities{"Face2", "Face3"})));
}

TEST_F(Datums, TheSearchPassesFramesWithoutACalloutAndEndsInARing) {
    const auto note = AddGeneralNote(part, L"");
    // The search for A passes two frames and a leader text before it reaches the top face.
    AddDatum(part, L"A").On(AddFrameTo(note).On(AddFrameTo(note).On(AddLeaderText(part, L"X").On(Face(kTopFace)))));
    // With a frame in between, the absorbed width does give its two faces.
    AddDatum(part, L"B").On(AddFrameTo(note).On(AddWidth().Absorbed()));
    const FrameBuilder inRing = AddFrameTo(note);
    // The two frames now stand on each other and no face is reachable, so the search must notice
    // the ring to end, and C gets no datum.
    inRing.On(AddFrameTo(note).On(inRing));
    AddDatum(part, L"C").On(inRing);
    const auto onItself = AddDatum(part, L"D");
    // D's frame has a face and also D itself as targets. The face does not rescue it, and no datum
    // D is expected.
    onItself.On(AddFrameTo(note).On(Face(kFrontFace)).On(onItself));

    EXPECT_THAT(ReadDatums(), ElementsAre(Pair("A", Entities{"Face5"}), Pair("B", Entities{"Face0", "Face1"})));
}

TEST_F(Datums, AFrameGetsNoReferenceToTheDatumThatIsConvertingIt) {
    const auto other = AddDatum(part, L"A").On(Face(kBottomFace));
    const auto own = AddDatum(part, L"B");
    // Converting B converts this frame while B is unfinished. The reference to B is left out, the
    // one to A stays, and both datums are delivered all the same.
    own.On(AddFrame(part)
               .Row(DUxCharacteristic::kPosition, 0.01, {.datums = {DatumOf(other), DatumOf(own)}})
               .On(Face(kTopFace)));

    const Semantics semantics = Read();

    EXPECT_EQ(semantics.OfType("Datum").size(), 2U);
    const Json references = semantics.Only("GeometricTolerance")["datumReferences"];
    ASSERT_EQ(references.Size(), 1U);
    EXPECT_EQ(Brief(semantics.Follow(references[0]["datumId"]), "label"), "A");
}

TEST_F(Datums, AnIdentifierThatFailedIsTriedAgain) {
    // B converts the frame, and that A, which finds no toleranced item there yet.
    const auto a = AddDatum(part, L"A");
    const auto frame = AddPositionTo(a).On(AddDiameterDimension(part, 1).On(Face(kTopFace)));
    // This closes a ring of one frame and one datum: the frame refers to A, and A takes its
    // feature from the frame.
    a.On(frame);
    AddDatum(part, L"B").On(frame);

    EXPECT_THAT(ReadDatums(), ElementsAre(Pair("A", Entities{"Face5"}), Pair("B", Entities{"Face5"})));
    // A succeeds at its own turn, but by then the frame has been converted without it, so its list
    // of references stays empty.
    EXPECT_EQ(Brief(Read().Only("GeometricTolerance"), "datumReferences"), "[]");
}

TEST_F(Datums, ARingTooLongForTheStackLosesOnlyTheReferenceThatClosesIt) {
    // A conversion that called itself for each link would nest thousands of calls deep.
    constexpr std::size_t kLinks = 6'000;
    const auto first = AddDatum(part, L"0");
    AnnotationBuilder last = first;
    for (std::size_t i = 1; i <= kLinks; ++i) {
        // Datum i stands on a frame that refers to datum i - 1, so converting the last identifier
        // leads back link by link to datum 0.
        const auto frame = AddPositionTo(last).On(Face(kTopFace));
        last = AddDatum(part, std::to_wstring(i)).On(frame);
    }
    // Datum 0 stands on a frame that refers to the last datum, which closes the ring.
    first.On(AddPositionTo(last).On(Face(kTopFace)));

    const Semantics semantics = Read();

    std::vector<std::string> referred;
    for (const Json& tolerance : semantics.OfType("GeometricTolerance")) {
        for (const Json& reference : tolerance["datumReferences"].Items()) {
            referred.push_back(Brief(semantics.Follow(reference["datumId"]), "label"));
        }
    }
    // There are 6,001 frames, one of them closing the ring, and that one loses its reference
    // because its datum is still being converted. The remaining 6,000 refer to the labels 0 to
    // 5999.
    ASSERT_EQ(referred.size(), kLinks);
    // ASSERT stops at the first mismatch instead of reporting thousands.
    for (std::size_t i = 0; i < kLinks; ++i) ASSERT_EQ(referred[i], std::to_string(i));
}

TEST_F(Datums, ALongChainIsFollowedThroughAttachedFramesAndNotes) {
    constexpr std::size_t kLinks = 100;
    AnnotationBuilder last = AddDatum(part, L"A").On(Face(kBottomFace));
    for (std::size_t i = 0; i < kLinks; ++i) {
        const auto note = AddGeneralNote(part, LR"(ALL \Q)");
        // The link to the previous datum lies in a frame that belongs to the note, so the chain
        // can only be followed through the note.
        AddFrameTo(note).Row(DUxCharacteristic::kPosition, 0.01, {.datums = {DatumOf(last)}});
        const auto diameter = AddDiameterDimension(part, 1).On(Face(kTopFace)).Absorbed();
        // The link stands on an absorbed diameter and on a flatness frame attached to the note.
        // All links have the label B, so the test counts objects and does not use ReadDatums.
        last = AddDatum(part, L"B").On(diameter).On(AddFlatness().On(note));
    }

    const Semantics semantics = Read();

    EXPECT_EQ(semantics.OfType("Datum").size(), kLinks + 1);
    for (const Json& note : semantics.OfType("GeneralNote")) {
        // A link that got lost on the way would leave some note's item with 0 references.
        EXPECT_EQ(semantics.Follow(note["itemIds"][1])["datumReferences"].Size(), 1U);
    }
}

TEST_F(Datums, AnAspectThatIsInUseBecomesTheDatumFeatureUnderItsId) {
    AddDatum(part, L"A").On(AddFlatness().On(AddDiameterDimension(part, 1).On(Face(kTopFace))));

    const Semantics semantics = Read();

    EXPECT_THAT(semantics.OfType("ShapeAspect"), IsEmpty());
    // The dimension already points at the face's aspect when the identifier claims it. The aspect
    // changes its type but keeps its id, so the dimension's target remains valid.
    EXPECT_EQ(semantics.Only("DimensionalSize")["targetId"], semantics.Only("DatumFeature")["id"]);
}

TEST_F(Datums, NotesFindThePartsAspectAfterItHasBecomeADatumFeature) {
    const FrameBuilder frame = AddFlatness();
    // The frame has no target of its own; with this flag it applies to the part, whose aspect then
    // becomes the feature of A.
    frame.Frame()->SetUnderGeneralNote(true);
    AddDatum(part, L"A").On(frame);
    AddGeneralNote(part, L"DEBURR");

    const Semantics semantics = Read();

    // The note targets the part as well, and must find the same object although its type is no
    // longer ShapeAspect.
    EXPECT_EQ(semantics.Only("SimpleNote")["targetId"], semantics.Only("DatumFeature")["id"]);
}

TEST_F(Datums, AnAllAroundFrameDoesNotMakeADatumFeatureOfThePart) {
    // Identifiers are converted from the last to the first, so the part's aspect exists when it is the turn of A.
    AddDatum(part, L"A").On(AddFlatness().Leader({.allAround = true}).On(Face(kTopFace)));
    // B comes to the part through the note on which its frame stands, but gets no datum feature
    // from it. The one expected below is that of A, on the top face.
    AddDatum(part, L"B").On(AddFlatness().On(AddGeneralNote(part, L"DEBURR")));

    const Semantics semantics = Read();

    EXPECT_THAT(semantics.EntitiesOf(semantics.Only("DatumFeature")["id"]), ElementsAre("Face5"));
}

TEST(Flange, EachRecordListsItsObjectsByKind) {
    // Maps each object type to the list in its record that must hold its id. Several types share a
    // list: a Datum, for instance, is listed among the shape aspects.
    const std::map<std::string, std::string> listsByType{
        {"ShapeAspect", "shapeAspectIds"},
        {"DatumFeature", "shapeAspectIds"},
        {"Datum", "shapeAspectIds"},
        {"BetweenShapeAspect", "shapeAspectIds"},
        {"DimensionalSize", "dimensionalSizeIds"},
        {"DimensionalLocation", "dimensionalLocationIds"},
        {"AngularLocation", "dimensionalLocationIds"},
        {"GeometricTolerance", "geometricToleranceIds"},
        {"SimpleNote", "simpleNoteIds"},
        {"GeneralNote", "generalNoteIds"},
    };
    Host host;
    const Graph graph = Produce(Flange(host), {.filter = {.pmiAndViews = true}});

    std::set<std::string> types;
    for (KVX::IAnnotationCallout* callout : graph.All<KVX::IAnnotationCallout>()) {
        KVX::ExtensionDataContent content;
        const KVX::UTF8String typeId = PMI3DAExtensionData::SemanticExtensionData::kExtensionDataTypeId;
        // Callouts without semantic data have no record to check.
        if (!IsSpecified(callout->ExtensionDataByTypeId(typeId, content))) continue;
        const Json record = Json::Parse(content.Data());
        for (const Json& object : record["objects"].Items()) {
            // insert returns the stored element whether or not the type is new, so this both notes
            // the type as seen and yields its name. A type that is not in the table makes at()
            // throw below.
            const std::string type = *types.insert(object["type"].AsString()).first;
            EXPECT_THAT(record[listsByType.at(type)].Items(), testing::Contains(object["id"]));
        }
    }
    // Makes sure that the flange contains each type of the table, as a row for a type that never
    // occurs would go unchecked.
    EXPECT_EQ(types.size(), listsByType.size());
}

TEST(Flange, ThePositionLeadsThroughItsDatumsToFacesOfTheBrep) {
    Host host;
    const Graph graph = Produce(Flange(host), {.filter = {.pmiAndViews = true}});
    const Semantics semantics(graph);
    const Json position = semantics.OfType("GeometricTolerance").at(0);

    std::vector<std::string> datums;
    for (const Json& reference : position["datumReferences"].Items()) {
        const Json& datum = semantics.Follow(reference["datumId"]);
        const Json item = semantics.Follow(datum["datumFeatureId"])["items"][0];
        // The path begins with the id of the only brep, which ties the semantic item to the
        // produced geometry.
        EXPECT_EQ(item["path"][0].AsString(), graph.Only<KVX::IBrep>().Id().Str());
        datums.push_back(Brief(datum, "label") + " " + Brief(item, "entity") + Brief(reference, "modifiers"));
    }

    EXPECT_THAT(datums, ElementsAre("A Face0", "B Face8[maximumMaterial]", "C Face1"));
    EXPECT_EQ(Brief(position, "magnitude"), "0.2 millimetre x.2");
    // The toleranced object is not the face itself; its targetId leads on to the feature that
    // holds Face6.
    EXPECT_THAT(semantics.EntitiesOf(semantics.Follow(position["tolerancedId"])["targetId"]), ElementsAre("Face6"));
}

}  // namespace
