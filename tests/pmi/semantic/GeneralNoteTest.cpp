/*
 * Checks how general notes split into text pieces and the tolerances of frames embedded at each
 * \Q. AddGeneralNote writes the text, AddFrameTo supplies a frame for a \Q, and ReadNotes joins
 * the pieces in the order listed, texts in quotes and tolerances by characteristic.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "pmi/semantic/SemanticFixture.h"

namespace {

using namespace samples;
using KVX::Json;
using testing::ElementsAre;
using testing::IsEmpty;

class GeneralNotes : public SemanticFixture {
protected:
    /// Each general note, as the texts and characteristics of its pieces.
    std::vector<std::string> ReadNotes() const {
        const Semantics semantics = Read();
        std::vector<std::string> notes;
        for (const Json& note : semantics.OfType("GeneralNote")) {
            std::string& text = notes.emplace_back();
            for (const Json& id : note["itemIds"].Items()) {
                const Json& piece = semantics.Follow(id);
                text += piece.Has("text") ? "'" + Brief(piece, "text") + "'" : Brief(piece, "characteristic");
            }
        }
        return notes;
    }
};

TEST_F(GeneralNotes, OnePieceNeedsNoGeneralNote) {
    // Only this note yields anything: the empty text and the annotation without content give no
    // piece at all.
    AddGeneralNote(part, L"DEBURR");
    AddGeneralNote(part, L"");
    AddAnnotation(part, DUx3daType::kGeneralNote);

    const Semantics semantics = Read();

    EXPECT_THAT(semantics.OfType("GeneralNote"), IsEmpty());
    const Json note = semantics.Only("SimpleNote");
    EXPECT_EQ(Brief(note, "text"), "DEBURR");
    EXPECT_EQ(Brief(semantics.Follow(note["targetId"]), "items"), "[{path: [], entity: }]");
}

TEST_F(GeneralNotes, TextAndFramesAreListedInReadingOrder) {
    // The character before a \Q is dropped, even the x, which leaves an empty text. The second \Q
    // of the last note has no frame, so only the texts around it remain.
    for (const wchar_t* text : {LR"(ALL \Q AS CAST)", LR"(ALL \Q)", LR"(x\Q)", LR"(\Q\Q.)"}) {
        AddFrameTo(AddGeneralNote(part, text)).Row(DUxCharacteristic::kFlatness, 0.01);
    }
    const auto mixed = AddGeneralNote(part, LR"(a \Qb \Q)");
    // Takes the first \Q without giving a piece, so the frame fills the second, with one piece for
    // each row.
    AddAnnotation(part, DUx3daType::kNote, mixed.Node());
    AddFrameTo(mixed).Row(DUxCharacteristic::kPosition, 0.02).Row(DUxCharacteristic::kSymmetry, 0.01);

    EXPECT_THAT(ReadNotes(), ElementsAre("'ALL'flatness' AS CAST'", "'ALL'flatness", "''flatness", "''flatness'''.'",
                                         "'a''b'positionsymmetry"));
}

TEST_F(GeneralNotes, AnEmbeddedFrameTolerancesThePartAndLeavesTheLabel) {
    const auto datum = AddDatum(part, L"A").On(Face(kBottomFace));
    AddFrameTo(AddGeneralNote(part, LR"(ALL \Q)"))
        .Row(DUxCharacteristic::kProfileOfSurface, 0.1, {.datums = {DatumOf(datum)}})
        .On(Face(kTopFace));

    const Semantics semantics = Read();

    EXPECT_THAT(semantics.labels, ElementsAre("datum", "general note"));
    const Json tolerance = semantics.Only("GeometricTolerance");
    // The attachment to the top face is ignored: the tolerance shares the target of the note's
    // text.
    EXPECT_EQ(tolerance["tolerancedId"], semantics.Only("SimpleNote")["targetId"]);
    EXPECT_EQ(tolerance["datumReferences"][0]["datumId"], semantics.Only("Datum")["id"]);
}

}  // namespace
