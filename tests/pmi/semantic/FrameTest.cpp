/*
 * Puts feature control frames on the fixture's box and compares the geometric tolerances that
 * producing the part gives. Each test adds its frames through builders and then calls Read, which
 * produces the part anew, so the part may be edited between two readings. ReadAll and ReadItems
 * reduce every tolerance to one string, the first for a single member, the second for what is
 * toleranced, and leave the string empty where there is nothing to tell. The expected lists
 * therefore follow the order in which frames and rows were added, and a row that gives no
 * tolerance leaves no gap.
 */
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/FormattedText.h"
#include "pmi/semantic/SemanticFixture.h"
#include "pmi/semantic/ToleranceRow.h"

namespace {

using namespace samples;
using enum DUxCharacteristic;
using KVX::Json;
using testing::ElementsAre;

class Frames : public SemanticFixture {
protected:
    // Comes back with its one row set and nothing attached, so a test spells out only the leaders,
    // note and attachments that decide what ReadItems returns.
    FrameBuilder AddFlatness() const { return AddFrame(part).Row(kFlatness, 0.01); }

    /// One member of each tolerance.
    std::vector<std::string> ReadAll(const std::string& member) const {
        std::vector<std::string> values;
        for (const Json& tolerance : Read().OfType("GeometricTolerance")) values.push_back(Brief(tolerance, member));
        return values;
    }

    /// What each tolerance applies to, with the references below it followed down to the entities.
    std::vector<std::string> ReadItems() const {
        // Held in a local because Describe has to follow references within the same reading that
        // gave the tolerances.
        const Semantics semantics = Read();
        std::vector<std::string> items;
        for (const Json& tolerance : semantics.OfType("GeometricTolerance")) {
            // A tolerance that applies to nothing still takes a place, which keeps the strings in
            // step with the tolerances.
            items.push_back(tolerance.Has("tolerancedId") ? Describe(semantics, tolerance["tolerancedId"]) : "");
        }
        return items;
    }

private:
    // Writes the type, the entities, and then each referenced item in parentheses by calling
    // itself. A middle plane between two faces becomes "CentreOfSymmetry (ShapeAspect Face0
    // Face1)". The recursion ends at an item that has none of the three reference members.
    static std::string Describe(const Semantics& semantics, const Json& reference) {
        const Json& item = semantics.Follow(reference);
        std::string text = item["type"].AsString();
        for (const std::string& entity : semantics.EntitiesOf(reference)) text += " " + entity;

        // The order is fixed as components, then related item, then target, since the expected
        // strings depend on it.
        std::vector<Json> parts = item.Has("componentIds") ? item["componentIds"].Items() : std::vector<Json>();
        for (const char* member : {"relatedId", "targetId"}) {
            if (item.Has(member)) parts.push_back(item[member]);
        }
        for (const Json& each : parts) text += " (" + Describe(semantics, each) + ")";
        return text;
    }
};

// The cast is unchecked, so tests can also pass numbers that are expected to give no modifier,
// such as 17.
DUxGDTSymbol Symbol(unsigned number) { return static_cast<DUxGDTSymbol>(number); }

TEST_F(Frames, TheCharacteristicGivesClassAndLabel) {
    const auto datum = AddDatum(part, L"A").On(Face(kBottomFace));
    // Numbers 0, 15, 16 and 19 give a callout labelled "general tolerance" but no tolerance, so
    // the datum and 20 frames make 21 labels, while only 16 characteristics are read below.
    for (unsigned number = 0; number <= 19; ++number) {
        AddFrame(part).Row(static_cast<DUxCharacteristic>(number), 0.01, {.datums = {DatumOf(datum)}});
    }

    const Semantics semantics = Read();

    EXPECT_THAT(semantics.labels, ElementsAre("datum", "general tolerance", "straightness", "flatness", "circularity",
                                              "profile of line", "profile of surface", "angularity", "perpendicularity",
                                              "parallelism", "position", "concentricity", "circular runout", "symmetry",
                                              "total runout", "cylindricity", "general tolerance", "general tolerance",
                                              "circular runout", "total runout", "general tolerance"));
    // Every row refers to datum A, yet straightness, flatness, roundness and cylindricity must
    // come out without a reference. The characteristic can also differ from the label:
    // "circularity" reads as roundness, "concentricity" as coaxiality.
    std::vector<std::string> classes;
    for (const Json& tolerance : semantics.OfType("GeometricTolerance")) {
        classes.push_back(Brief(tolerance, "characteristic") + (tolerance.Has("datumReferences") ? " A" : ""));
    }
    EXPECT_THAT(classes, ElementsAre("straightness", "flatness", "roundness", "lineProfile A", "surfaceProfile A",
                                     "angularity A", "perpendicularity A", "parallelism A", "position A",
                                     "coaxiality A", "circularRunout A", "symmetry A", "totalRunout A", "cylindricity",
                                     "circularRunout A", "totalRunout A"));
}

TEST_F(Frames, EachRowIsTheChildOfTheLastThatGaveATolerance) {
    // The axis intersection gives no tolerance, so the flatness after it hangs below the first
    // position: parents run "", 1, 2. The frame without rows uses up no id, and the last frame
    // starts a new chain at 4. A frame is labelled "position" when both its rows are positions,
    // but "general tolerance" when they are mixed.
    AddFrame(part).Row(kPosition, 0.03).Row(kAxisIntersection, 0.02).Row(kFlatness, 0.01).Row(kPosition, 0.01);
    AddFrame(part);
    AddFrame(part).Row(kPosition, 0.02).Row(kPosition, 0.01);

    EXPECT_THAT(Read().labels, ElementsAre("general tolerance", "general tolerance", "position"));
    EXPECT_THAT(ReadAll("parentToleranceId"),
                ElementsAre("", "GeometricTolerance.1", "GeometricTolerance.2", "", "GeometricTolerance.4"));
}

TEST_F(Frames, ThePrefixGivesTheZoneForm) {
    // Prefix 5 is set but has no form of its own and reads as "other", whereas 0 stands for no
    // prefix and gives no form.
    for (const unsigned prefix : {23, 42, 5, 0}) AddFrame(part).Row(kPosition, 0.01, {.prefix = Symbol(prefix)});

    EXPECT_THAT(ReadAll("zoneForm"), ElementsAre("cylindrical", "spherical", "other", ""));
}

TEST_F(Frames, EachModifierIsGivenOnce) {
    for (const unsigned symbol : {15, 16, 18, 19, 22, 25, 50, 51, 52, 53, 54, 57, 17}) {
        AddFrame(part).Row(kPosition, 0.01, {.materialCondition = Symbol(symbol)});
    }
    // The flags are combined with a material condition here. Symbol 18 already means the tangent
    // plane, so the flag for it must not list it a second time, and it keeps its place at the
    // front.
    for (const unsigned symbol : {16, 18}) {
        AddFrame(part).Row(
            kPosition, 0.01,
            {.materialCondition = Symbol(symbol), .freeState = true, .tangentPlane = true, .statistical = true});
    }

    EXPECT_THAT(
        ReadAll("modifiers"),
        ElementsAre("[leastMaterial]", "[maximumMaterial]", "[tangentPlane]", "[freeState]", "[statistical]",
                    "[reciprocity]", "[commonZone]", "[minorDiameter]", "[majorDiameter]", "[pitchDiameter]",
                    "[lineElement]", "[anyCrossSection]", "", "[maximumMaterial, freeState, tangentPlane, statistical]",
                    "[tangentPlane, freeState, statistical]"));
}

TEST_F(Frames, DatumsCarryTheirModifiers) {
    const auto datum = AddDatum(part, L"A").On(Face(kBottomFace));
    // Symbol 18, the tangent plane on a tolerance, is no modifier of a datum and leaves the member
    // empty.
    for (const unsigned symbol : {15, 16, 19, 51, 52, 53, 57, 58, 59, 60, 61, 62, 63, 64, 18}) {
        AddFrame(part).Row(kPosition, 0.01, {.datums = {DatumOf(datum, Symbol(symbol))}});
    }

    std::vector<std::string> modifiers;
    for (const Json& tolerance : Read().OfType("GeometricTolerance")) {
        // Each frame refers to exactly one datum, so index 0 covers them all.
        modifiers.push_back(Brief(tolerance["datumReferences"][0], "modifiers"));
    }
    EXPECT_THAT(modifiers,
                ElementsAre("[leastMaterial]", "[maximumMaterial]", "[freeState]", "[minorDiameter]", "[majorDiameter]",
                            "[pitchDiameter]", "[anyCrossSection]", "[anyLongitudinalSection]", "[contactingFeature]",
                            "[distanceVariable]", "[point]", "[line]", "[plane]", "[orientation]", ""));
}

TEST_F(Frames, ALetterWithoutADatumGivesNoReference) {
    const auto hidden = AddDatum(part, L"A").On(Face(kTopFace)).Hide();
    const auto floating = AddDatum(part, L"B");
    const auto sound = AddDatum(part, L"C").On(Face(kBottomFace));
    // The first row names three datums, but the hidden one and the one attached to nothing are
    // dropped, which leaves C. The second row gives the letter C as a string node of its own, and
    // a matching letter alone makes no reference. The list is then present but empty.
    AddFrame(part)
        .Row(kPosition, 0.01, {.datums = {DatumOf(hidden), DatumOf(floating), DatumOf(sound)}})
        .Row(kPosition, 0.01, {.datums = {DUxGDTDatum{part.Document().NewNode<RDxString>(L"C")}}});

    // Comes from another reading than the one compared below, which works because ids are numbered
    // alike each time.
    const std::string datumId = Read().Only("Datum")["id"].AsString();

    EXPECT_THAT(ReadAll("datumReferences"), ElementsAre("[{datumId: " + datumId + "}]", "[]"));
}

TEST_F(Frames, ValuesAreInTheUnitOfTheStandardOrElseOfTheFirstDimension) {
    // The second row repeats the displacement but has neither a value nor the unequally disposed
    // flag, so its magnitude and displacement both stay empty.
    AddFrame(part)
        .Row(kProfileOfSurface, 0.0254, {.precision = 3, .unequallyDisposed = true}, 0.00508)
        .Row(kProfileOfSurface, std::nullopt, {}, 0.00508);
    EXPECT_THAT(ReadAll("magnitude"), ElementsAre("0.0254 none x.3", ""));

    // With no standard set, the first dimension decides: 0.0254 centimetres become 0.254
    // millimetres.
    AddLinearDimension(part, 1);
    EXPECT_THAT(ReadAll("magnitude"), ElementsAre("0.254 millimetre x.3", ""));

    // The dimension is still there, but the standard takes precedence: 0.0254 / 2.54 is 0.01 inch
    // and 0.00508 / 2.54 is 0.002 inch. Suppressing the leading zero turns the format's x into X.
    SetStandard(part, DUxStandardType::kAsme, DUxLengthUnit::kInch)->SetShowLeadingZero(false);
    EXPECT_THAT(ReadAll("magnitude"), ElementsAre("0.01 inch X.3", ""));
    EXPECT_THAT(ReadAll("displacement"), ElementsAre("0.002 inch X.3", ""));
}

TEST(ToleranceRow, AnglesConvertFromRadians) {
    // The division by 180 may leave a rounding error, hence the tolerant comparison; radians pass
    // through unchanged and are compared exactly.
    EXPECT_DOUBLE_EQ(ToMeasureUnit(std::numbers::pi / 180, KVX::UnitTypeEnum::kDegree), 1);
    EXPECT_EQ(ToMeasureUnit(0.5, KVX::UnitTypeEnum::kRadian), 0.5);
}

TEST_F(Frames, OneTargetIsTolerancedAloneAllAroundOrBetweenTwoLeaderTexts) {
    AddLeaderText(part, L"X").On(EdgeOf(box, 2));
    AddLeaderText(part, L"Y").On(EdgeOf(box, 3));
    // Attached to nothing, so a range that names Z has only its other end.
    AddLeaderText(part, L"Z");
    AddLeaderText(part, L"W", DUx3daType::kWeldSymbol).On(EdgeOf(box, 4));
    const std::wstring arrow = Symbols(part, L"#");
    // Only the first leader counts: the all-around flag on the second has no effect.
    AddFlatness().Leader({}).Leader({.allAround = true}).On(Face(kTopFace));
    // A range between two leader texts wins over the all-around flag, and its ends follow the
    // note: Y, on Edge3, comes before X, on Edge2.
    AddFlatness().Leader({.allAround = true}).Note(L"Y" + arrow + L"X").On(Face(kTopFace));
    AddFlatness().Note(L"Z" + arrow + L"Y").On(Face(kTopFace));
    // Three texts make no range, so the frame falls back to all around.
    AddFlatness().Leader({.allAround = true}).Note(L"X" + arrow + L"Y" + arrow + L"X").On(Face(kTopFace));
    // Here # is in the ordinary font and is thus a plain character, not the between symbol.
    AddFlatness().Note(L"X#Y").On(Face(kTopFace));
    AddFlatness().Note(L"W" + arrow + L"X").On(Face(kTopFace));
    // Two faces are no single target, and the tolerance is left without one.
    AddFlatness().On(Face(kTopFace)).On(Face(kBottomFace));

    EXPECT_THAT(ReadItems(),
                ElementsAre("ShapeAspect Face5",
                            "BetweenShapeAspect (ShapeAspect Edge3) (ShapeAspect Face5) (ShapeAspect Edge2)",
                            "BetweenShapeAspect (ShapeAspect Edge3) (ShapeAspect Face5)",
                            "AllAroundShapeAspect (ShapeAspect Face5)", "ShapeAspect Face5",
                            "BetweenShapeAspect (ShapeAspect Edge4) (ShapeAspect Face5) (ShapeAspect Edge2)", ""));
}

TEST_F(Frames, AnAttachedFrameTolerancesWhatItsAnnotationStandsFor) {
    // Each call adds a new dimension, so no two frames share one.
    const auto width = [&] { return AddLinearDimension(part, 4).On(Face(kRightFace)).On(Face(kLeftFace)); };
    const auto diameter = [&] { return AddDiameterDimension(part, 1).On(Face(kTopFace)); };
    // The frame comes first, so it has to convert the dimension.
    const FrameBuilder early = AddFlatness();
    early.On(diameter());
    AddFlatness().On(width());
    // An absorbed diameter is no longer there to be toleranced as a size, so its face is; an
    // absorbed width still gives the middle plane.
    AddFlatness().On(diameter().Absorbed());
    AddFlatness().On(width().Absorbed());
    AddFlatness().On(AddDatum(part, L"A").On(Face(kBottomFace)));
    // The absorbed width is passed over in favour of the diameter, although it was attached first.
    AddFlatness().On(width().Absorbed()).On(diameter());
    AddFlatness().On(AddDatum(part, L"B"));
    AddFlatness().On(AddLeaderText(part, L"X").On(Face(kFrontFace)));

    const std::string middlePlane = "CentreOfSymmetry (ShapeAspect Face0 Face1)";
    const std::string size = "DimensionalSize (ShapeAspect Face5)";
    EXPECT_THAT(ReadItems(),
                ElementsAre(size, middlePlane, "ShapeAspect Face5", middlePlane, "DatumFeature Face4", size, "", ""));
}

TEST_F(Frames, AFrameOnADimensionAndAFaceTolerancesTheFaceInEitherOrder) {
    for (const bool linked : {false, true}) {
        // A host may have the dimension depend on where it is anchored: that lies beyond the dimension.
        const auto diameter = [&] {
            const DimensionBuilder dimension = AddDiameterDimension(part, 1).On(Face(kTopFace));
            if (linked) {
                // Makes the dimension depend on its last anchor point, which must not be mistaken
                // for something the frame is attached to.
                part.Document().GetFragment().AddDependency(dimension.Annotation(),
                                                            dimension.Annotation()->GetAnchorPoints().back());
            }
            return dimension;
        };
        AddFlatness().On(diameter()).On(Face(kFrontFace));
        AddFlatness().On(Face(kFrontFace)).On(diameter());
    }

    EXPECT_THAT(ReadItems(),
                ElementsAre("ShapeAspect Face2", "ShapeAspect Face2", "ShapeAspect Face2", "ShapeAspect Face2"));
}

TEST_F(Frames, AFrameOnAnAngleTolerancesItsMiddlePlaneAndOneOnAFailedDimensionNothing) {
    // The middle plane lies between the two faces that the angle is measured from. The diameter on
    // the next line has no face and so cannot be converted.
    AddFlatness().On(AddAngularDimension(part, 1).On(Face(kTopFace)).On(Face(kLeftFace)));
    AddFlatness().On(AddDiameterDimension(part, 1));
    AddDiameterDimension(part, 1).On(Face(kTopFace));

    EXPECT_THAT(ReadItems(), ElementsAre("CentreOfSymmetry (ShapeAspect Face0 Face5)", ""));
    // The failed dimension was tried by the frame and in its own turn, and each attempt used up an id.
    EXPECT_EQ(Brief(Read().Only("DimensionalSize"), "id"), "DimensionalSize.3");
}

TEST_F(Frames, FramesOnEachOtherAreConvertedOnce) {
    const FrameBuilder first = AddFlatness();
    // The two frames are attached to each other, so following attachments has to stop at a frame
    // already being converted. Each still gives one tolerance, with nothing toleranced.
    first.On(AddFlatness().On(first));

    EXPECT_THAT(ReadItems(), ElementsAre("", ""));
}

TEST_F(Frames, AnIncompleteFrameGivesWhatItHas) {
    // An annotation of the frame type without any constraint still gives a callout with a label,
    // but no tolerance.
    AddAnnotation(part, DUx3daType::kFeatureControlFrame).On(Face(kBottomFace));
    const FrameBuilder stateless(AnnotationBuilder::Show(part.Document().NewNode<DUx3daGDTConstraint>()));
    // The empty data line gives no tolerance and does not keep the row after it from giving one.
    stateless.Frame()->AddDataLine({});
    stateless.Row(kFlatness, 0.01).On(Face(kTopFace));

    EXPECT_EQ(Read().labels.size(), 2U);
    EXPECT_THAT(ReadItems(), ElementsAre("ShapeAspect Face5"));
}

}  // namespace
