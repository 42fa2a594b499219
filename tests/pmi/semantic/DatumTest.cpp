#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Samples.h"
#include "kvx/api/IBrep.h"
#include "pmi/semantic/SemanticFixture.h"

namespace {

using namespace samples;
using KVX::Json;
using Entities = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Datums : public SemanticFixture {
protected:
    FrameBuilder AddFlatness() const { return AddFrame(part).Row(DUxCharacteristic::kFlatness, 0.01); }
    DimensionBuilder AddWidth() const { return AddLinearDimension(part, 4).On(Face(kLeftFace)).On(Face(kRightFace)); }

    /// The entities of each datum's feature, by the datum's letter.
    std::map<std::string, Entities> ReadDatums() const {
        const Semantics semantics = Read();
        std::map<std::string, Entities> datums;
        for (const Json& datum : semantics.OfType("Datum")) {
            EXPECT_EQ(Brief(semantics.Follow(datum["datumFeatureId"]), "type"), "DatumFeature");
            datums[datum["label"].AsString()] = semantics.EntitiesOf(datum["datumFeatureId"]);
        }
        return datums;
    }
};

TEST_F(Datums, AnIdentifierNeedsExactlyOneTarget) {
    AddDatum(part, L"A").On(Face(kTopFace));
    AddDatum(part, L"B").On(Face(kLeftFace)).On(Face(kRightFace));
    AddDatum(part, L"C");
    AddAnnotation(part, DUx3daType::kDatumIdentifier).On(Face(kBottomFace));

    EXPECT_THAT(ReadDatums(), ElementsAre(Pair("", Entities{"Face4"}), Pair("A", Entities{"Face5"})));
}

TEST_F(Datums, AnAttachedIdentifierTakesTheFeatureOfItsAnnotation) {
    AddDatum(part, L"A").On(AddWidth());
    AddDatum(part, L"B").On(AddDiameterDimension(part, 1).On(Face(kTopFace)).Absorbed());
    AddDatum(part, L"C").On(AddFlatness().On(Face(kBottomFace)));
    AddDatum(part, L"D").On(AddFlatness().On(AddDiameterDimension(part, 1).On(Face(kFrontFace))));
    AddDatum(part, L"E").On(AddFlatness().On(AddWidth()));
    AddDatum(part, L"F").On(AddFlatness().On(Face(kFrontFace)).On(Face(kBackFace)));
    AddDatum(part, L"G").On(AddWidth().Absorbed());

    EXPECT_THAT(ReadDatums(),
                ElementsAre(Pair("A", Entities{"Face0", "Face1"}), Pair("B", Entities{"Face5"}),
                            Pair("C", Entities{"Face4"}), Pair("D", Entities{"Face2"}),
                            Pair("E", Entities{"Face0", "Face1"}), Pair("F", Entities{"Face2", "Face3"})));
}

TEST_F(Datums, TheSearchPassesFramesWithoutACalloutAndEndsInARing) {
    const auto note = AddGeneralNote(part, L"");
    AddDatum(part, L"A").On(AddFrameTo(note).On(AddFrameTo(note).On(AddLeaderText(part, L"X").On(Face(kTopFace)))));
    AddDatum(part, L"B").On(AddFrameTo(note).On(AddWidth().Absorbed()));
    const FrameBuilder inRing = AddFrameTo(note);
    inRing.On(AddFrameTo(note).On(inRing));
    AddDatum(part, L"C").On(inRing);

    EXPECT_THAT(ReadDatums(), ElementsAre(Pair("A", Entities{"Face5"}), Pair("B", Entities{"Face0", "Face1"})));
}

TEST_F(Datums, AFrameGetsNoReferenceToTheDatumThatIsConvertingIt) {
    const auto other = AddDatum(part, L"A").On(Face(kBottomFace));
    const auto own = AddDatum(part, L"B");
    own.On(AddFrame(part)
               .Row(DUxCharacteristic::kPosition, 0.01, {.datums = {DatumOf(other), DatumOf(own)}})
               .On(Face(kTopFace)));

    const Semantics semantics = Read();

    EXPECT_EQ(semantics.OfType("Datum").size(), 2U);
    const Json references = semantics.Only("GeometricTolerance")["datumReferences"];
    ASSERT_EQ(references.Size(), 1U);
    EXPECT_EQ(Brief(semantics.Follow(references[0]["datumId"]), "label"), "A");
}

TEST_F(Datums, AnAspectThatIsInUseBecomesTheDatumFeatureUnderItsId) {
    AddDatum(part, L"A").On(AddFlatness().On(AddDiameterDimension(part, 1).On(Face(kTopFace))));

    const Semantics semantics = Read();

    EXPECT_THAT(semantics.OfType("ShapeAspect"), IsEmpty());
    EXPECT_EQ(semantics.Only("DimensionalSize")["targetId"], semantics.Only("DatumFeature")["id"]);
}

TEST_F(Datums, NotesFindThePartsAspectAfterItHasBecomeADatumFeature) {
    const FrameBuilder frame = AddFlatness();
    frame.Frame()->SetUnderGeneralNote(true);
    AddDatum(part, L"A").On(frame);
    AddGeneralNote(part, L"DEBURR");

    const Semantics semantics = Read();

    EXPECT_EQ(semantics.Only("SimpleNote")["targetId"], semantics.Only("DatumFeature")["id"]);
}

TEST_F(Datums, AnAllAroundFrameDoesNotMakeADatumFeatureOfThePart) {
    // Identifiers are converted from the last to the first, so the part's aspect exists when it is the turn of A.
    AddDatum(part, L"A").On(AddFlatness().Leader({.allAround = true}).On(Face(kTopFace)));
    AddDatum(part, L"B").On(AddFlatness().On(AddGeneralNote(part, L"DEBURR")));

    const Semantics semantics = Read();

    EXPECT_THAT(semantics.EntitiesOf(semantics.Only("DatumFeature")["id"]), ElementsAre("Face5"));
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
        EXPECT_EQ(item["path"][0].AsString(), graph.Only<KVX::IBrep>().Id().Str());
        datums.push_back(Brief(datum, "label") + " " + Brief(item, "entity") + Brief(reference, "modifiers"));
    }

    EXPECT_THAT(datums, ElementsAre("A Face0", "B Face8[maximumMaterial]", "C Face1"));
    EXPECT_EQ(Brief(position, "magnitude"), "0.2 millimetre x.2");
    EXPECT_THAT(semantics.EntitiesOf(semantics.Follow(position["tolerancedId"])["targetId"]), ElementsAre("Face6"));
}

}  // namespace
