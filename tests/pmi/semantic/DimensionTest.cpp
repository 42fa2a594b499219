/*
 * These tests add linear, radial, diameter, angular and hole dimensions to a box and compare the
 * semantic objects that come out: sizes, locations and angular locations. Most add a series of
 * variations and read one member of all resulting objects, so the position in the expected list
 * tells which variation a value belongs to. Model lengths are in centimetres and results in the
 * unit of the style or document, so a diameter of 1 usually reads as 10 millimetre. The diameter
 * of a hole note is the exception, as it is already in the displayed unit. The ending x.2 or x.3
 * gives the decimal places.
 */
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/FormattedText.h"
#include "host/document/RDxUnitManager.h"
#include "pmi/semantic/SemanticFixture.h"

namespace {

using namespace samples;
using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;

class Dimensions : public SemanticFixture {
protected:
    /// One member of each object of a type.
    std::vector<std::string> Read(const std::string& type, const std::string& member) const {
        // Each object contributes an entry, an empty string where Brief yields nothing, so the
        // positions still match the order in which the dimensions were added.
        std::vector<std::string> values;
        for (const KVX::Json& object : SemanticFixture::Read().OfType(type)) values.push_back(Brief(object, member));
        return values;
    }
    using SemanticFixture::Read;

    DimensionBuilder AddDiameter(double value) const { return AddDiameterDimension(part, value).On(Face(kTopFace)); }
    DimensionBuilder AddHole(double value, const wchar_t* text = L"THRU") const {
        return AddHoleNote(part, value, text).On(Face(kTopFace));
    }
    DimensionBuilder AddAngle(double value) const {
        return AddAngularDimension(part, value).On(Face(kTopFace)).On(Face(kLeftFace));
    }
    /// A note that depends on where it is anchored, as it may in a host: that lies beyond the note.
    AnnotationBuilder NoteOn(RSeRef<RDxNode> geometry) const {
        const AnnotationBuilder note = AddAnnotation(part).On(geometry);
        // The note has to be attached first, because back() needs an anchor point to exist. The
        // dependency makes the note rely on its anchor, as opposed to only listing it.
        part.Document().GetFragment().AddDependency(note.Annotation(), note.Annotation()->GetAnchorPoints().back());
        return note;
    }
    // Gives an edge of the box a circle of radius 1 about z as its curve, so that its centre can
    // serve as a measured point.
    RSeRef<RDxNode> Circle(std::size_t edge, const OxGePoint3d& centre) const {
        return EdgeOf(box, edge, part.Document().NewNode<RDxCircle3>(OxGeCircArc3d(centre, OxGeVector3d::kZAxis, 1)));
    }
};

// One set of values serves all tolerance types, and the type decides which of them count. The
// deviations are in centimetres: 0.01 becomes 0.1 millimetre. The precision of 3 applies to them,
// while the nominal value keeps its own 2 places.
const DUxToleranceValues kDeviations{.upperDeviation = 0.01, .lowerDeviation = -0.02, .fitText = L"H7", .precision = 3};
const std::string kNominal = "{nominal: 10 millimetre x.2";
const std::string kPlain = kNominal + "}";
const std::string kSymmetric =
    kNominal + ", tolerance: {lowerBound: -0.1 millimetre x.3, upperBound: 0.1 millimetre x.3}}";
const std::string kUnequal =
    kNominal + ", tolerance: {lowerBound: -0.2 millimetre x.3, upperBound: 0.1 millimetre x.3}}";
const std::string kLimits = kNominal + ", lowerLimit: 9.8 millimetre x.3, upperLimit: 10.1 millimetre x.3}";
const std::string kFit = kNominal + ", tolerance: {toleranceClass: {formVariance: H, grade: 7, zoneVariance: hole}}}";
const std::string kAtMost = kNominal + ", qualifier: maximum}";
const std::string kAtLeast = kNominal + ", qualifier: minimum}";

TEST_F(Dimensions, ALinearDimensionIsASizeOnOneFeatureAndALocationBetweenTwo) {
    // One feature makes a size and two make a location. The dimensions with three features and
    // with none give neither, but all four have a label.
    AddLinearDimension(part, 4).On(EdgeOf(box, 0));
    AddLinearDimension(part, 2).On(Face(kTopFace)).On(Face(kBottomFace));
    AddLinearDimension(part, 1).On(Face(kLeftFace)).On(Face(kRightFace)).On(Face(kFrontFace));
    AddLinearDimension(part, 1);

    const Semantics semantics = Read();

    EXPECT_EQ(semantics.labels.size(), 4U);
    EXPECT_THAT(semantics.EntitiesOf(semantics.Only("DimensionalSize")["targetId"]), ElementsAre("Edge0"));
    const KVX::Json location = semantics.Only("DimensionalLocation");
    // The feature attached first, the top face, becomes the related target, and the second the
    // relating one.
    EXPECT_THAT(semantics.EntitiesOf(location["relatedTargetId"]), ElementsAre("Face5"));
    EXPECT_THAT(semantics.EntitiesOf(location["relatingTargetId"]), ElementsAre("Face4"));
    EXPECT_EQ(Brief(location, "subtype"), "linearDistance");
}

TEST_F(Dimensions, ADistanceWithAnAnchorOnANoteMeasuresBetweenItsFacesWhereverThatAnchorIs) {
    const auto onNote = [&](const DimensionBuilder& distance) {
        distance.AnnotationBuilder::On(NoteOn(Face(kTopFace)));
        return distance;
    };
    // The note is anchored between the two faces here, after them in the next line and before them
    // in the last. In each case it must not count as a feature, or take the place of one.
    onNote(AddLinearDimension(part, 4).On(Face(kRightFace))).On(Face(kLeftFace));
    onNote(AddLinearDimension(part, 4).On(Face(kRightFace)).On(Face(kLeftFace)));
    onNote(AddLinearDimension(part, 4)).On(Face(kRightFace)).On(Face(kLeftFace));

    const Semantics semantics = Read();

    std::vector<std::string> locations;
    for (const KVX::Json& location : semantics.OfType("DimensionalLocation")) {
        const auto only = [&](const char* member) { return semantics.EntitiesOf(location[member]).at(0); };
        locations.push_back(only("relatedTargetId") + " to " + only("relatingTargetId"));
    }
    EXPECT_THAT(locations, ElementsAre("Face1 to Face0", "Face1 to Face0", "Face1 to Face0"));
    EXPECT_THAT(semantics.OfType("DimensionalSize"), IsEmpty());
}

TEST_F(Dimensions, TheFormGivesTheSubtype) {
    // The forms are grouped by the subtype they give: 1 and 13 are diameters, 2, 7 and 14 radii.
    // The last three have no subtype, but their size is still delivered.
    for (const unsigned form : {1, 13, 2, 7, 14, 3, 4, 6, 0, 5, 15}) {
        AddRadialDimension(part, 1).On(Face(kTopFace)).Data().form = static_cast<DUxDimensionForm>(form);
    }

    EXPECT_THAT(Read("DimensionalSize", "subtype"),
                ElementsAre("diameter", "diameter", "radius", "radius", "radius", "sphericalDiameter",
                            "sphericalRadius", "curveLength", "", "", ""));
}

TEST_F(Dimensions, EveryToleranceTypeKeepsTheValue) {
    // The range runs from -1 to 8 on purpose: -1, 0 and 8 give the bare nominal value, so a type
    // without a tolerance does not cost the dimension its value.
    for (int type = -1; type <= 8; ++type) AddDiameter(1).Tolerance(static_cast<DUxToleranceType>(type), kDeviations);

    EXPECT_THAT(Read("DimensionalSize", "value"),
                ElementsAre(kPlain, kPlain, kFit, kFit, kLimits, kAtMost, kAtLeast, kSymmetric, kUnequal, kPlain));
}

TEST_F(Dimensions, AFitComesApartAtItsFirstDigit) {
    // js14 splits into js and 14, and 7 has a grade but no letters. H has no digit to split at, so
    // form and grade stay empty, yet its capital still says hole. Lower case means shaft, and no
    // letter means unknown.
    for (const wchar_t* fit : {L"js14", L"7", L"H", L""}) {
        AddDiameter(1).Tolerance(DUxToleranceType::kFit, {.fitText = fit});
    }

    std::vector<std::string> classes;
    for (const KVX::Json& size : Read().OfType("DimensionalSize")) {
        classes.push_back(Brief(size["value"]["tolerance"]["toleranceClass"]));
    }
    EXPECT_THAT(classes, ElementsAre("{formVariance: js, grade: 14, zoneVariance: shaft}",
                                     "{formVariance: , grade: 7, zoneVariance: unknown}",
                                     "{formVariance: , grade: , zoneVariance: hole}",
                                     "{formVariance: , grade: , zoneVariance: unknown}"));
}

TEST_F(Dimensions, LengthsAreInTheUnitOfTheStyleOrElseOfTheDocument) {
    part.SetLengthUnit(RDxUnitSimple::EType::kInch);
    // A length of 5.08 cm is 2 inch. Without the leading zero the format is written with a capital
    // X.
    AddDiameter(5.08).Data().showLeadingZero = false;
    AddDiameter(5.08).Dimension()->SetStyleWrapper({});
    // A hole's diameter is already in the displayed unit, so 2 means 2 inch here and is not
    // converted from centimetres.
    AddHole(2).Dimension()->SetStyleWrapper({});
    // Applies to the dimensions added from here on. All of them are read at the end, after the
    // standard has changed again, so the two in millimetres show that a dimension keeps the style
    // it was added with.
    SetStandard(part, DUxStandardType::kIso, DUxLengthUnit::kMillimetre);
    AddDiameter(5.08);
    AddHole(50.8).Hole().precision = 1;
    SetStandard(part, DUxStandardType::kAsme, DUxLengthUnit::kInch);
    // The upper limit is 5.08 + 0.0254 = 5.1054 cm, which is 2.01 inch. The lower deviation is not
    // set, so the lower limit equals the nominal value.
    AddDiameter(5.08).Tolerance(DUxToleranceType::kLimits, {.upperDeviation = 0.0254, .precision = 3});
    AddHole(2);

    EXPECT_THAT(Read("DimensionalSize", "value"),
                ElementsAre("{nominal: 2 inch X.2}", "{nominal: 2 inch x.2}", "{nominal: 2 inch x.2}",
                            "{nominal: 50.8 millimetre x.2}", "{nominal: 50.8 millimetre x.1}",
                            "{nominal: 2 inch x.2, lowerLimit: 2 inch x.3, upperLimit: 2.01 inch x.3}",
                            "{nominal: 2 inch x.2}"));
}

TEST_F(Dimensions, AWrapperWithoutAStyleNamesTheUnitOfTheDocument) {
    part.SetLengthUnit(RDxUnitSimple::EType::kYard);
    // 91.44 cm make one yard. The wrapper is still in place here; the next test removes it, and
    // the same unit then gives centimetres.
    AddDiameter(91.44);

    EXPECT_THAT(Read("DimensionalSize", "value"), ElementsAre("{nominal: 1 yard x.2}"));
}

TEST_F(Dimensions, WithoutAWrapperLengthsInAUnitThatHasNoCodeComeInCentimetres) {
    const auto unwrapped = [](const DimensionBuilder& dimension) {
        dimension.Dimension()->SetStyleWrapper({});
        return dimension;
    };
    const DUxToleranceValues deviations{.upperDeviation = 1, .lowerDeviation = -2, .precision = 1};
    // With 10 as the nominal value, the deviations 1 and -2 make the limits 11 and 8 in the second
    // dimension.
    unwrapped(AddDiameter(10)).Tolerance(DUxToleranceType::kDeviation, deviations);
    unwrapped(AddDiameter(10)).Tolerance(DUxToleranceType::kLimits, deviations);
    DUxHoleData& hole = unwrapped(AddHole(1)).Hole();
    hole.toleranceType = DUxHoleToleranceType::kSymmetric;
    // These are centimetres even in a hole, whose diameter of 1 is in the document's unit. With
    // yards, the nominal value becomes 91.44 and the bounds stay at -1 and 1.
    hole.tolerance = deviations;
    const struct {
        const char* name;
        RDxUnitSimple::EType type;
        double factor;
        std::string hole;
    } units[] = {
        {"yard", RDxUnitSimple::EType::kYard, 1, "91.44"},
        {"decimetre", RDxUnitSimple::EType::kMetre, 0.1, "10"},
    };
    // The dimensions are added once and read again under each unit. The model values stay as they
    // are, so only the hole's nominal value changes.
    for (const auto& unit : units) {
        part.SetLengthUnit(unit.type, unit.factor);

        EXPECT_THAT(Read("DimensionalSize", "value"),
                    ElementsAre("{nominal: 10 centimetre x.2, tolerance: {lowerBound: -2 centimetre x.1, upperBound: "
                                "1 centimetre x.1}}",
                                "{nominal: 10 centimetre x.2, lowerLimit: 8 centimetre x.1, upperLimit: 11 centimetre "
                                "x.1}",
                                "{nominal: " + unit.hole +
                                    " centimetre x.2, tolerance: {lowerBound: -1 centimetre "
                                    "x.1, upperBound: 1 centimetre x.1}}"))
            << unit.name;
    }
}

TEST_F(Dimensions, WithoutAnyLengthUnitTheModelValueIsDelivered) {
    // With no length unit in the document there is nothing to convert to, and the value 5 comes
    // out unchanged in centimetres.
    part.Document().GetUnitManager()->System().CurrentUnitSystem().SetLength({});
    AddDiameter(5);

    EXPECT_THAT(Read("DimensionalSize", "value"), ElementsAre("{nominal: 5 centimetre x.2}"));
}

TEST_F(Dimensions, AnAlternateValueHoldsUnlessItIsSuppressed) {
    // With 0x00 the alternate value of 2 cm replaces the original and reads as 20 millimetre. With
    // 0x20 it is suppressed, and the original 1 cm holds.
    for (const unsigned flags : {0x00, 0x20}) {
        DUxDimensionData& data = AddDiameter(1).Data();
        data.alternateValue = part.Document().NewNode<RDxReal>(2);
        data.displayFlags = flags;
    }

    EXPECT_THAT(Read("DimensionalSize", "value"), ElementsAre("{nominal: 20 millimetre x.2}", kPlain));
}

TEST_F(Dimensions, AnglesHaveTheirUnitAndSayWhichSideIsMeant) {
    // Angles are in radians in the model, tolerances included: pi / 360 is half a degree.
    AddAngle(pi / 2).Tolerance(DUxToleranceType::kSymmetric, {.upperDeviation = pi / 360, .precision = 1});
    // This measure kind comes out in decimal degrees.
    AddAngle(1.5 * pi).Data().measureKind = DUxMeasureKind::kDegreesMinutesSeconds;
    AddAngle(3.14165).Data().measureKind = DUxMeasureKind::kRadians;
    AddAngle(3.1414).Data().measureKind = DUxMeasureKind::kCount;

    EXPECT_THAT(
        Read("AngularLocation", "value"),
        ElementsAre("{nominal: 90 degree x.2, tolerance: {lowerBound: -0.5 degree x.1, upperBound: 0.5 degree x.1}}",
                    "{nominal: 270 degree x.2}", "{nominal: 3.14165 radian x.2}", "{nominal: 3.1414 none x.2}"));
    // An angle is compared with pi within a small tolerance. 3.14165 is about 0.00006 away and
    // counts as equal, while 3.1414 is about 0.00019 away and counts as small.
    EXPECT_THAT(Read("AngularLocation", "angleRelator"), ElementsAre("small", "large", "equal", "small"));
    EXPECT_THAT(Read("AngularLocation", "name"), testing::Each("angle dimension"));
}

TEST_F(Dimensions, TextAndPrefixGiveTheModifiers) {
    const auto add = [&](DUxPrefixKind prefix, const std::wstring& text) {
        DUxDimensionData& data = AddDiameter(1).Data();
        data.prefixKind = prefix;
        data.text = text;
        // Each case gets this second text, but its symbols must not show up unless the prefix kind
        // selects it, as in the last case.
        data.secondText = Symbols(part, L"ACS");
    };
    add(DUxPrefixKind::kNone, L"(10)");
    // An opening bracket alone does not make a reference, the pair does. In the next case the
    // basic prefix outweighs the brackets.
    add(DUxPrefixKind::kNone, L"(");
    add(DUxPrefixKind::kBasic, L"(10)");
    add(DUxPrefixKind::kReference, L"10");
    add(DUxPrefixKind::kNone, Symbols(part, L"o") + L"10");
    add(DUxPrefixKind::kSecondText, L"10" + Symbols(part, L"?"));

    EXPECT_THAT(Read("DimensionalSize", "value"),
                ElementsAre(kNominal + ", role: reference}", kPlain, kNominal + ", role: basic}",
                            kNominal + ", role: reference}", kNominal + ", modifiers: [square]}",
                            kNominal + ", modifiers: [statistical, anyCrossSection]}"));
}

// Each of these turns about z, from the geometry's direction to the dimension's.
const std::string kQuarterTurn = "[0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]";
// Takes the direction (4, 3) / 5 = (0.8, 0.6) to the x axis. The points in the tests below are
// chosen to lie in that direction from each other.
const std::string kDiagonalToX = "[0.8, 0.6, 0, 0, -0.6, 0.8, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]";

TEST_F(Dimensions, ASizeIsOrientedWhenItIsMeasuredAcrossItsStraightEdge) {
    const auto quarterTurn = OxGeMatrix3d::rotation(pi / 2, OxGeVector3d::kZAxis);
    // The direction x is turned by the placement into y, which lies across edge 0. The second
    // dimension runs along the edge, the third has no direction, and a circle and a vertex have no
    // straight edge to be oriented by, so these four get no orientation.
    AddLinearDimension(part, 4).On(EdgeOf(box, 0)).Along(OxGeVector3d::kXAxis).Dimension()->SetPlacement(quarterTurn);
    AddLinearDimension(part, 4).On(EdgeOf(box, 0)).Along(-OxGeVector3d::kXAxis);
    AddLinearDimension(part, 4).On(EdgeOf(box, 0));
    AddLinearDimension(part, 4).On(Circle(0, {})).Along(OxGeVector3d::kYAxis);
    AddLinearDimension(part, 4).On(VertexOf(box, 0)).Along(OxGeVector3d::kYAxis);

    EXPECT_THAT(Read("DimensionalSize", "orientation"), ElementsAre(kQuarterTurn, "", "", "", ""));
}

TEST_F(Dimensions, ALocationIsOrientedByTheTwoPointsThatItMeasures) {
    const auto add = [&](RSeRef<RDxNode> from, RSeRef<RDxNode> to) {
        return AddLinearDimension(part, 4).On(from).On(to).Along(OxGeVector3d::kXAxis);
    };
    const auto ellipse = part.Document().NewNode<RDxEllipse3>(
        OxGeEllipArc3d({5, 4, 0}, OxGeVector3d::kXAxis, OxGeVector3d::kYAxis, 2, 1));
    // Vertex 3 lies at (4, 3) from vertex 0, which gives the diagonal.
    add(VertexOf(box, 0), VertexOf(box, 3));
    // Circles and ellipses are measured at their centres: (5, 4) - (1, 1) = (4, 3), the diagonal
    // again.
    add(Circle(0, {1, 1, 0}), EdgeOf(box, 1, ellipse));
    // Edge 5 runs along y at x = 4; the placement moves the reference point to y = 2.25.
    const auto toEdge = add(Circle(0, {1, 0, 0}), EdgeOf(box, 5));
    // The reference point lies off the edge, and only its y counts: 2 + 0.25 = 2.25 at x = 4. From
    // the centre (1, 0) that is (3, 2.25), or (0.8, 0.6) at unit length.
    toEdge.Data().referencePoint = {9, 2, 0};
    toEdge.Dimension()->SetPlacement(OxGeMatrix3d::translation({0, 0.25, 0}));
    // A spline stands for the origin, wherever it lies.
    const auto spline =
        part.Document().NewNode<RDxSpline3>(OxGeNurbCurve3d(1, OxGeKnotVector::clamped(1, 2), {{7, 1, 0}, {9, 2, 0}}));
    add(EdgeOf(box, 0, spline), VertexOf(box, 3));
    add(VertexOf(box, 0), VertexOf(box, 1));
    // From here on the two features yield no direction: the circles share a centre, the next
    // centre lies on vertex 3 itself, and in the last a face is paired with the vertex.
    add(Circle(0, {1, 1, 0}), Circle(1, {1, 1, 0}));
    add(Circle(0, {4, 3, 0}), VertexOf(box, 3));
    add(Face(kTopFace), VertexOf(box, 3));

    EXPECT_THAT(Read("DimensionalLocation", "orientation"),
                ElementsAre(kDiagonalToX, kDiagonalToX, kDiagonalToX, kDiagonalToX, "", "", "", ""));
}

TEST_F(Dimensions, AnAnchorOnANoteLeavesTheOrientationAsItIsWithoutTheNoteWhereverThatAnchorIs) {
    // The note lies on a vertex that neither dimension measures. Each is made without it, and with it at each place.
    const auto withNoteAt = [&](int place, std::initializer_list<RSeRef<RDxNode>> measured) {
        const DimensionBuilder dimension = AddLinearDimension(part, 4);
        int index = 0;
        for (const RSeRef<RDxNode>& geometry : measured) {
            // Compares before it counts, so the note goes in front of the geometry with that
            // index. A place of -1 never matches and gives the dimension without a note.
            if (index++ == place) dimension.On(NoteOn(VertexOf(box, 1)));
            dimension.On(geometry);
        }
        // After the loop the index equals the number of geometries, so this place puts the note
        // last.
        if (index == place) dimension.On(NoteOn(VertexOf(box, 1)));
        return dimension;
    };
    for (const int place : {-1, 0, 1}) withNoteAt(place, {EdgeOf(box, 0)}).Along(OxGeVector3d::kYAxis);
    for (const int place : {-1, 0, 1, 2}) {
        withNoteAt(place, {VertexOf(box, 0), VertexOf(box, 3)}).Along(OxGeVector3d::kXAxis);
    }

    EXPECT_THAT(Read("DimensionalSize", "orientation"), ElementsAre(kQuarterTurn, kQuarterTurn, kQuarterTurn));
    EXPECT_THAT(Read("DimensionalLocation", "orientation"),
                ElementsAre(kDiagonalToX, kDiagonalToX, kDiagonalToX, kDiagonalToX));
}

TEST_F(Dimensions, EveryHoleToleranceTypeKeepsTheValue) {
    // Hole diameters are read in the style's unit, so this makes the 10 below mean 10 millimetre,
    // the same nominal value as a diameter of 1 cm.
    SetStandard(part, DUxStandardType::kIso, DUxLengthUnit::kMillimetre);
    // Types 5 and 6 both give limits, and 9 to 12 all give the fit. Types 2 and 13 at the ends
    // keep the bare value.
    for (unsigned type = 2; type <= 13; ++type) {
        DUxHoleData& hole = AddHole(10).Hole();
        hole.toleranceType = static_cast<DUxHoleToleranceType>(type);
        hole.tolerance = kDeviations;
    }

    EXPECT_THAT(Read("DimensionalSize", "value"), ElementsAre(kPlain, kSymmetric, kUnequal, kLimits, kLimits, kAtMost,
                                                              kAtLeast, kFit, kFit, kFit, kFit, kPlain));
}

TEST_F(Dimensions, AHoleNoteHasOnlyTheToleranceThatItShows) {
    SetStandard(part, DUxStandardType::kIso, DUxLengthUnit::kMillimetre);
    // The style has the same unit as the standard, so having a style of its own does not alter the
    // nominal value.
    const auto ownStyle = part.Document().GetRSeDb().New<DUxDimensionStyle>(DUxLengthUnit::kMillimetre);
    constexpr auto kFeature = DUxHoleToleranceSource::kHoleFeature;
    // The type is always maximum, so a case expects either that qualifier or the bare value.
    // Without an own style the tolerance shows unless the note is absorbed or the tolerance
    // overridden. With one, it shows if the text contains <HDIA>. Otherwise toleranceShown is
    // enough when the hole feature is the source, while the default source also needs
    // toleranceDisplayed and no suppression. Hiding all tolerances wins over <HDIA>.
    const struct {
        DUxHoleData hole;
        bool hasOwnStyle;
        bool absorbed;
        std::string expected;
    } cases[] = {
        {{}, false, false, kAtMost},
        {{}, false, true, kPlain},
        {{}, true, false, kPlain},
        {{.toleranceOverridden = true}, false, false, kPlain},
        {{.noteText = L"2X <HDIA>"}, true, false, kAtMost},
        {{.noteText = L"<HDIA>", .allTolerancesHidden = true}, false, false, kPlain},
        {{.toleranceSource = kFeature}, true, false, kPlain},
        {{.toleranceSource = kFeature, .toleranceShown = true}, true, false, kAtMost},
        {{.toleranceShown = true}, true, false, kPlain},
        {{.toleranceShown = true, .toleranceDisplayed = true}, true, false, kAtMost},
        {{.toleranceShown = true, .toleranceDisplayed = true, .toleranceSuppressed = true}, true, false, kPlain},
        {{.noteText = L"(" + Symbols(part, L"o") + L")"}, true, false, kNominal + ", role: reference}"},
    };
    std::vector<std::string> expected;
    for (const auto& each : cases) {
        const DimensionBuilder note = AddHole(10);
        // The assignment below replaces the whole hole data, diameter included. The diameter is
        // kept and put back, since a hole note without one gives no size.
        const RSeRef<RDxReal> diameter = note.Hole().diameter;
        note.Hole() = each.hole;
        note.Hole().diameter = diameter;
        note.Hole().toleranceType = DUxHoleToleranceType::kMaximum;
        if (each.hasOwnStyle) note.Style(ownStyle);
        if (each.absorbed) note.Absorbed();
        expected.push_back(each.expected);
    }

    EXPECT_EQ(Read("DimensionalSize", "value"), expected);
}

TEST_F(Dimensions, AnIncompleteDimensionGivesGraphicsOnly) {
    const DimensionBuilder stateless = AddDiameter(1);
    // Without a state there is no value to deliver, but the line drawn next must still come out as
    // the one curve counted below.
    stateless.Dimension()->SetState({});
    stateless.Draw().Line({0, 0, 0}, {1, 0, 0});
    AddAngle(1).Data().primaryValue = {};
    AddHole(1).Hole().diameter = {};
    // The state is that of a diameter dimension, which does not fit a hole note. The dimension it
    // is borrowed from stays in the part without a target, so it gives no size either.
    AddHole(1).Dimension()->SetState(AddDiameterDimension(part, 1).Dimension()->GetState());
    for (const auto type : {DUx3daType::kLinearDimension, DUx3daType::kRadialDimension, DUx3daType::kHoleNote}) {
        // These have the type and a target, but nothing that holds a value.
        AddAnnotation(part, type).On(Face(kTopFace));
    }

    const Graph graph = Produce(part, {.filter = {.pmiAndViews = true}});
    const Semantics semantics(graph);

    // Five annotations from the lines above, including the one that lends its state, and three
    // from the loop. Each keeps its label although none gives a size or an angle.
    EXPECT_EQ(semantics.labels.size(), 8U);
    EXPECT_EQ(graph.All<KVX::ICurve>().size(), 1U);
    EXPECT_THAT(semantics.OfType("DimensionalSize"), IsEmpty());
    EXPECT_THAT(semantics.OfType("AngularLocation"), IsEmpty());
}

}  // namespace
