/*
 * Authors a complete gearbox assembly in a host and answers its builder. Each helper makes the
 * component documents that it needs, adds them to the gearbox and passes on occurrences, which,
 * strung into paths, say what a view or an override applies to. The helpers meet in names:
 * "Service" is a view that the stages and the cover both fill before it is activated, and
 * "Disengaged" a representation that the file data mentions again. The housing has to be added
 * first, because the layout fetches it by index.
 */
#include <chrono>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "Samples.h"
#include "builders/Appearances.h"
#include "builders/ClientGraphics.h"
#include "builders/DesignViewBuilder.h"
#include "builders/FileBuilder.h"
#include "builders/Properties.h"
#include "builders/SketchBuilder.h"
#include "builders/Window.h"
#include "builders/WorkFeatures.h"

namespace samples {
namespace {

constexpr OxGeVector3d kX{1, 0, 0};
constexpr OxGeVector3d kZ{0, 0, 1};

// The name serves as file name and as name of the solid. The colour is made in the part's own
// document, as styles belong to a document. Each call makes a new part, so one that occurs several
// times, like the bearing, is made once and its reference reused.
PartBuilder& SteelPart(Host& host, const std::wstring& name, std::unique_ptr<BODY> shape) {
    PartBuilder& part = host.NewPart(LR"(C:\Samples\)" + name + L".vkp");
    part.AddSolid(name, std::move(shape));
    return part.Colour(Colour(part, L"Steel", {0.55F, 0.57F, 0.6F, 1}));
}

/// A stage of the gearing, which holds the shaft with its gear as an assembly of its own.
void AddStages(Host& host, AssemblyBuilder& gearbox) {
    AssemblyBuilder& spindle = host.NewAssembly(LR"(C:\Samples\Spindle.vka)");
    spindle.Add(SteelPart(host, L"Shaft", Cylinder(0.5, 8)));
    const Occurrence gear = spindle.Add(SteelPart(host, L"Gear", Cylinder(2.5, 1)), Translation(0, 0, 3));

    PartBuilder& bearing = SteelPart(host, L"Bearing", Cylinder(1, 0.8));
    AssemblyBuilder& stage = host.NewAssembly(LR"(C:\Samples\Stage.vka)");
    const Occurrence turning = stage.Add(spindle, Rotation(15, kZ));
    stage.Add(bearing);
    // 7.2 plus the bearing's length of 0.8 is 8, the length of the shaft, so this bearing ends
    // flush with it.
    const Occurrence upperBearing = stage.Add(bearing, Translation(0, 0, 7.2));

    // The rotation applies first and turns the stage's z axis to -y; then the stage moves. The
    // shaft thus runs from (5, 9, 4) to (5, 1, 4), which is where AddLayout puts the input axis.
    const Occurrence input = gearbox.Add(stage, Translation(5, 9, 4) * Rotation(90, kX));
    const Occurrence output = gearbox.Add(stage, Translation(10, 9, 4) * Rotation(90, kX));
    // Both stages share one document, so `upperBearing`, `turning` and `gear` exist once for the
    // two. Only the first step of a path, `input` or `output`, tells which of the stages is meant.
    DesignViewBuilder(gearbox, L"Service")
        .Hide({{input, upperBearing}})
        .Colour({{output, turning, gear}}, Colour(gearbox, L"Brass", {0.85F, 0.65F, 0.15F, 1}));
    // The transform is the gear's whole placement within the spindle, not an addition to it: z
    // goes from 3 to 5. That shift of 2 exceeds the gear's width of 1, so the two gears no longer
    // face each other.
    gearbox.Move(L"Disengaged", {output, turning, gear}, Translation(0, 0, 5));
}

/// A sheet-metal lid with a row of bolts, which the service view takes off.
void AddCover(Host& host, AssemblyBuilder& gearbox) {
    AssemblyBuilder& cover = host.NewAssembly(LR"(C:\Samples\Cover.vka)");
    PartBuilder& lid = SteelPart(host, L"Lid", Box({15, 10, 0.4}));
    lid.Document().SetSubType(PMxPartDoc::ESubType::kSheetMetal);
    cover.Add(lid);
    // The bolts stand at x = 1.5, 7.5 and 13.5, which leaves 1.5 at either end of the lid's 15.
    const auto bolts = cover.AddPattern(SteelPart(host, L"Bolt", Cylinder(0.3, 1.5)), 3, Translation(6, 0, 0),
                                        Translation(1.5, 1, -1));
    // The path is empty because the pattern lies directly in the cover. The gearbox's view then
    // refers to this view by name, for the cover's occurrence.
    DesignViewBuilder(cover, L"Unbolted").HidePattern({}, bolts);
    DesignViewBuilder(gearbox, L"Service").Refer({gearbox.Add(cover, Translation(0, 0, 8))}, L"Unbolted");
}

/// The top of the casting is milled flat once the gearbox is assembled.
void AddHousing(Host& host, AssemblyBuilder& gearbox) {
    PartBuilder& housing = SteelPart(host, L"Housing", Box({15, 10, 8.5}));
    // The override takes 0.5 off the height of 8.5 in this assembly, while the part keeps its own
    // body. The cover is placed at z = 8 to sit on the milled face.
    gearbox.OverrideBody({gearbox.Add(housing)}, housing.Body(0), Box({15, 10, 8}));
}

void AddWeldedStand(Host& host, AssemblyBuilder& gearbox) {
    PartBuilder& plate = SteelPart(host, L"Plate", Box({15, 10, 0.5}));
    AssemblyBuilder& stand = host.NewAssembly(LR"(C:\Samples\Stand.vka)");
    // The second plate is turned upright and hangs below the first: it fills y from 4.75 to 5.25
    // and z from -10 to 0. The beads, 0.3 thick, start at y = 4.45 and 5.25 and so fill the
    // corners on both sides of it.
    stand.Place(plate).Place(plate, Translation(0, 5.25, -10) * Rotation(90, kX));
    stand.AddWeldBead(Box({15, 0.3, 0.3}, {0, 4.45, -0.3}));
    stand.AddWeldBead(Box({15, 0.3, 0.3}, {0, 5.25, -0.3}));
    stand.Document().SetWeldRenderingStyle(Colour(stand, L"Weld Grey", {0.35F, 0.35F, 0.4F, 1}));
    gearbox.Add(stand, Translation(0, 0, -0.5));
}

/// The pitch circles and the way of the oil, and the plane in which the housing would be split.
void AddLayout(AssemblyBuilder& gearbox, Occurrence housing) {
    // The plane's placement maps a sketch point (x, y) to (x, 5, y) in the assembly, so the
    // centres lie on the shafts' axes. These are 5 apart, twice the radius of 2.5, and the circles
    // touch at (7.5, 4).
    SketchBuilder(gearbox, L"Gear Layout", Translation(0, 5, 0) * Rotation(90, kX))
        .Line({5, 4}, {10, 4})
        .Arc({.center = {5, 4}, .radius = 2.5})
        .Arc({.center = {10, 4}, .radius = 2.5, .endAngle = std::numbers::pi, .clockWise = true})
        .Ellipse({{7.5, 1}, {1, 0}, 6, 0.5})
        .Spline(Spline2d(2, {{2, 1}, {7.5, 0}, {13, 1}}))
        .Point({7.5, 4});
    Sketch3dBuilder(gearbox, L"Oil Line").Add<RDxLine3>(OxGeLineSeg3d({1, 1, 1}, {7.5, 5, 7}));
    ConstrainTo(AddWorkPlane(gearbox, L"Split Plane", {0, 0, 4}, kZ), housing);
    AddWorkAxis(gearbox, L"Input Axis", {5, 9, 4}, {5, 1, 4});
    AddWorkPoint(gearbox, L"Pitch Point", {7.5, 5.5, 4});
}

void AddFileData(AssemblyBuilder& gearbox) {
    using namespace std::chrono_literals;
    Properties(gearbox).Summary(kTitle, L"Two-stage gearbox").Tracking(kProject, L"Conveyor").Custom(L"Ratio", 6.25);
    FileBuilder(gearbox)
        .WrittenAt(Date(2024y / 6 / 3, 16h + 20min))
        .Attach(LR"(C:\Samples\Gear Ratios.csv)")
        .Notify({L"Structure", L"12"})
        .NotifyOfView(L"Service", {L"Visibility", L"3"})
        .NotifyOfRepresentation(L"Disengaged", {L"Positions", L"1"});
    OpenWindow(gearbox, {.eye = {40, -30, 25},
                         .target = {10, 5, 0},
                         .up = kZ,
                         .fieldWidth = 48,
                         .fieldHeight = 30,
                         .projection = GRxWorldCamera::Projection::kPerspective});
}

}  // namespace

AssemblyBuilder& Gearbox(Host& host) {
    AssemblyBuilder& gearbox = host.NewAssembly(LR"(C:\Samples\Gearbox.vka)");
    AddHousing(host, gearbox);
    // Index 0 is the housing only as long as AddHousing runs before anything else is added.
    AddLayout(gearbox, gearbox.At(0));
    AddStages(host, gearbox);
    AddCover(host, gearbox);
    AddWeldedStand(host, gearbox);
    gearbox.Add(Bracket(host), Translation(15, 3, 0));
    gearbox.Add(Flange(host), Translation(10, 0, 4) * Rotation(90, kX));
    gearbox.AddMissing(LR"(C:\Samples\Purchased\Motor.vkp)");
    ClientGraphicsBuilder(gearbox, L"Oil Level").Place(Translation(0, 0, 3)).Add(UnitTriangle());
    DesignViewBuilder(gearbox, L"Service").Activate();
    AddFileData(gearbox);
    return gearbox;
}

}  // namespace samples
