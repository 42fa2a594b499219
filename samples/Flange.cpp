/*
 * Builds the flange sample: one turned solid, annotated with graphics-only notes, dimensions,
 * datums and tolerance frames, and shown in two design views. The annotations find their faces and
 * edges through FlangeFace, whose order follows the profile points, and are drawn in one shared
 * plane through the axis. Most carry a value and a separately written drawn text, which must be
 * kept in agreement. Model lengths are a tenth of the millimetre figures in the texts, so 4 is
 * drawn as 40.
 */
#include <cstddef>
#include <numbers>

#include "Samples.h"
#include "builders/AnnotationBuilder.h"
#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/FormattedText.h"
#include "builders/SemanticAnnotations.h"
#include "builders/ViewCameras.h"
#include "host/scene/SMxDisplayListShapes.h"

namespace samples {
namespace {

/// The faces in the order of the profile. Edge i is the circle at which face i begins.
enum FlangeFace : std::size_t { kSealingFace, kRim, kShoulder, kHub, kChamfer, kHubEnd, kCounterbore, kSeat, kBore };

// Nine profile points give nine faces, the last closing the outline from (1.25, 3.2) back to
// (1.25, 0) as the bore. Inserting or moving a point shifts the faces after it, so FlangeFace has
// to change with it.
void AddSolid(PartBuilder& flange) {
    flange.Colour(Colour(flange, L"Cast Steel", {0.55F, 0.57F, 0.6F, 1}));
    flange.AddSolid(
        L"Flange",
        Turned({{1.25, 0}, {5, 0}, {5, 1.2}, {2.5, 1.2}, {2.5, 3.7}, {2.2, 4}, {1.6, 4}, {1.6, 3.2}, {1.25, 3.2}}));
}

/// A plane through the axis. Its x and y are the radius and the height of the profile.
RSeRef<RDxPlane> AddProfilePlane(PartBuilder& flange) {
    // Built from the model's x and z axes, so the drawing point (-4, -1.5, 0) lies at (-4, 0,
    // -1.5) in the model. Negative x is the other side of the axis.
    return flange.Document().NewNode<RDxPlane>(
        OxGePlane(OxGePoint3d::kOrigin, OxGeVector3d::kXAxis, OxGeVector3d::kZAxis));
}

/// Annotations that are graphics only: a note on a face, and a weld symbol on an edge.
void AddShopNotes(PartBuilder& flange, RSeRef<RDxPlane> plane) {
    const BodyBuilder body = flange.Body(0);
    AddLeaderText(flange, L"DO NOT PAINT", DUx3daType::kNote)
        .On(FaceOf(body, kSealingFace))
        .DrawIn(plane)
        .Leader({-3, 0, 0}, {-4, -1.5, 0}, L"DO NOT PAINT");

    // The geometry of the edge where the hub end begins: profile point 5, (2.2, 4), turned about z
    // gives radius 2.2 at height 4.
    const auto weldEdge = flange.Document().NewNode<RDxCircle3>(OxGeCircArc3d({0, 0, 4}, OxGeVector3d::kZAxis, 2.2));
    AddLeaderText(flange, L"a3", DUx3daType::kWeldSymbol)
        .On(EdgeOf(body, kHubEnd, weldEdge))
        .DrawIn(plane)
        .Colour({0, 0.25F, 1, 1})
        .Leader({-2.2, 4, 0}, {-3.5, 5.5, 0}, L"a3")
        .Add<SMxDisplayListCircle>(OxGeCircArc3d({-3.5, 5.5, 0}, OxGeVector3d::kZAxis, 0.1));
}

/// Dimensions in millimetres, three datums, and the position of the counterbore to them.
void AddSizesAndDatums(PartBuilder& flange, RSeRef<RDxPlane> plane) {
    const BodyBuilder body = flange.Body(0);
    SetStandard(flange, DUxStandardType::kIso, DUxLengthUnit::kMillimetre);

    // Twice the bore radius of 1.25 is 2.5, drawn as 25. The handle is kept because datum B is
    // attached to this dimension below.
    const auto bore =
        AddDiameterDimension(flange, 2.5).On(AxisOf(body, kBore)).Tolerance(DUxToleranceType::kFit, {.fitText = L"H7"});
    bore.DrawIn(plane).Dimension({-1.25, 0, 0}, {1.25, 0, 0}, {0, -2.5, 0}, L"⌀25 H7");

    // The distance from the sealing face at height 0 to the hub end at 4. The deviation of 0.01 is
    // 0.1 mm, shown with one decimal.
    AddLinearDimension(flange, 4)
        .On(FaceOf(body, kSealingFace))
        .On(FaceOf(body, kHubEnd))
        .Along(OxGeVector3d::kZAxis)
        .Tolerance(DUxToleranceType::kSymmetric, {.upperDeviation = 0.01, .precision = 1})
        .DrawIn(plane)
        .Dimension({-5, 0, 0}, {-5, 4, 0}, {-1.5, 0, 0}, L"40 ±0.1");

    // The chamfer goes from (2.5, 3.7) to (2.2, 4), equal steps of 0.3, hence 45 degrees; the
    // leader starts at its midpoint.
    AddAngularDimension(flange, std::numbers::pi / 4)
        .On(FaceOf(body, kChamfer))
        .On(FaceOf(body, kHubEnd))
        .DrawIn(plane)
        .Leader({2.35, 3.85, 0}, {3.5, 5, 0}, L"45°");

    const auto counterbore = AddHoleNote(flange, 32, L"<HDIA> X 8 DEEP").On(AxisOf(body, kCounterbore));
    counterbore.Hole().toleranceType = DUxHoleToleranceType::kDeviation;
    // Sets only the upper deviation: 0.02 in model length is the +0.2 of the drawn text.
    counterbore.Hole().tolerance = {.upperDeviation = 0.02, .precision = 1};
    counterbore.DrawIn(plane).Leader({1.6, 4, 0}, {2.5, 7.5, 0}, L"⌀32 +0.2/0 X 8 DEEP");

    const auto a = AddDatum(flange, L"A").On(FaceOf(body, kSealingFace));
    // Unlike A on a face and C on the rim's axis, B sits on the bore dimension, so that has to
    // exist first.
    const auto b = AddDatum(flange, L"B").On(bore);
    const auto c = AddDatum(flange, L"C").On(AxisOf(body, kRim));
    a.DrawIn(plane).Leader({2.5, 0, 0}, {2.5, -1, 0}, L"A");
    b.DrawIn(plane).Leader({1.25, -2.5, 0}, {2.25, -2.5, 0}, L"B");
    c.DrawIn(plane).Leader({5, 0.6, 0}, {6, 0.6, 0}, L"C");

    using enum DUxGDTSymbol;
    // Two rows on the hole note. The first allows 0.02, drawn as 0.2, against A, B and C, with the
    // maximum material condition on both the tolerance and B; the second tightens this to 0.005
    // against A alone. The two texts repeat the rows in order, 0.5 apart.
    AddFrame(flange)
        .Row(DUxCharacteristic::kPosition, 0.02,
             {.prefix = kDiameter,
              .materialCondition = kMaximumMaterial,
              .datums = {DatumOf(a), DatumOf(b, kMaximumMaterial), DatumOf(c)}})
        .Row(DUxCharacteristic::kPosition, 0.005, {.prefix = kDiameter, .datums = {DatumOf(a)}})
        .On(counterbore)
        .DrawIn(plane)
        .Text(L"⌖|⌀0.2Ⓜ|A|BⓂ|C", {2.6, 6.9, 0})
        .Text(L"⌖|⌀0.05|A", {2.6, 6.4, 0});
}

/// A flat sealing face, a profile of the shoulder between two labelled faces, and a note for all other faces.
void AddFormTolerances(PartBuilder& flange, RSeRef<RDxPlane> plane) {
    const BodyBuilder body = flange.Body(0);
    // The tolerance of 0.002 is drawn as 0.02. The leader starts at (4, 0), on the sealing face
    // between radii 1.25 and 5.
    AddFrame(flange)
        .Row(DUxCharacteristic::kFlatness, 0.002)
        .On(FaceOf(body, kSealingFace))
        .DrawIn(plane)
        .Leader({4, 0, 0}, {5, -1.5, 0}, L"⏥|0.02");

    // The labels X and Y mark the rim and the hub, the neighbours of the shoulder on either side.
    // The next frame names them in its note, so all three texts must use the same letters.
    AddLeaderText(flange, L"X").On(FaceOf(body, kRim)).DrawIn(plane).Leader({5, 1.1, 0}, {6, 1.6, 0}, L"X");
    AddLeaderText(flange, L"Y").On(FaceOf(body, kHub)).DrawIn(plane).Leader({2.5, 3.2, 0}, {3.5, 4, 0}, L"Y");
    AddFrame(flange)
        .Row(DUxCharacteristic::kProfileOfSurface, 0.03)
        .Note(L"X" + Symbols(flange, L"#") + L"Y")
        .On(FaceOf(body, kShoulder))
        .DrawIn(plane)
        .Leader({3.7, 1.2, 0}, {4.7, 2.8, 0}, L"⌓|0.3")
        .Text(L"X↔Y", {4.8, 2.2, 0});

    // The drawn note is split in two, at x = -5 and x = 0.75, to leave room for the frame at -0.9.
    // That is where \Q stands in the note's own text.
    const auto note = AddGeneralNote(flange, L"ALL OTHER FACES \\Q AS CAST");
    note.DrawIn(plane).Text(L"ALL OTHER FACES", {-5, -4, 0}).Text(L"AS CAST", {0.75, -4, 0});
    AddFrameTo(note).Row(DUxCharacteristic::kProfileOfSurface, 0.1).DrawIn(plane).Text(L"⌓|1.0", {-0.9, -4, 0});
}

/// The view that the designer left active, and a half section for the machinist, who has no use for the weld symbol.
void AddDesignViews(PartBuilder& flange) {
    // The up vector is perpendicular to the line of sight: (-12, 12, -12) times (-1, 1, 2) gives
    // 12 + 12 - 24 = 0. The target is about 20.8 away, between the near and far distances.
    ViewCamera camera{.target = {0, 0, 2},
                      .eye = {12, -12, 14},
                      .up = OxGeVector3d(-1, 1, 2).normal(),
                      .width = 16,
                      .height = 12,
                      .nearDistance = 1,
                      .farDistance = 40};
    SetCamera(DesignViewBuilder(flange, L"Isometric").Activate().View(), camera);

    const DesignViewBuilder section(flange, L"Section A-A");
    // Reuses the camera, so target, field and distances carry over from the first view; only eye
    // and up change. It now looks along y from 20 away.
    camera.eye = {0, -20, 2};
    camera.up = OxGeVector3d::kZAxis;
    SetCamera(section.View(), camera);
    // The plane passes through the origin with its normal along y, so it contains the flange's
    // axis and faces the camera's line of sight.
    SetSection(section.View(), {.mode = SMxSceneSlicingAttr::ESlicingMode::kHalf,
                                .plane1 = OxGePlane(OxGePoint3d::kOrigin, OxGeVector3d::kYAxis)});
    // The colour is set through the view's builder, apart from the cast steel that AddSolid gives
    // the part.
    section.Colour(flange.Body(0).Node(), Colour(flange, L"Machined Steel", {0.8F, 0.8F, 0.85F, 1}));
    // Goes through the annotations that exist at this point, so a weld symbol added afterwards
    // would stay visible in the section.
    for (const auto& annotation : flange.Document().GetFragment().GetNodes<DUx3DAnnotation>()) {
        if (annotation->GetType() == DUx3daType::kWeldSymbol) section.Hide(annotation);
    }
}

}  // namespace

// The solid comes first because the annotations refer to body 0, and the views come last because
// the section hides annotations already made.
PartBuilder& Flange(Host& host) {
    PartBuilder& flange = host.NewPart(LR"(C:\Samples\Flange.vkp)");
    AddSolid(flange);
    const RSeRef<RDxPlane> plane = AddProfilePlane(flange);
    AddShopNotes(flange, plane);
    AddSizesAndDatums(flange, plane);
    AddFormTolerances(flange, plane);
    AddDesignViews(flange);
    return flange;
}

}  // namespace samples
