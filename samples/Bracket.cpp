/*
 * Builds the bracket sample, a part that combines solids, surfaces, materials, meshes,
 * construction geometry and file data. Each helper adds one group to the same PartBuilder, and
 * later helpers refer to earlier results by body index or colour name, so their order matters.
 * Coordinates are repeated as literals across the helpers and have to be changed together.
 */
#include <chrono>
#include <numbers>

#include "Samples.h"
#include "builders/Appearances.h"
#include "builders/ClientGraphics.h"
#include "builders/FileBuilder.h"
#include "builders/MeshFeatures.h"
#include "builders/Placements.h"
#include "builders/Properties.h"
#include "builders/SketchBuilder.h"
#include "builders/Window.h"
#include "builders/WorkFeatures.h"

namespace samples {
namespace {

void AddSolids(PartBuilder& bracket) {
    bracket.Colour(Colour(bracket, L"Zinc", {0.7F, 0.72F, 0.75F, 1}));
    bracket.AddSolid(L"Base", Box({8, 4, 0.5}))
        .FaceColour(kBottomFace, Colour(bracket, L"Signal Red", {0.8F, 0, 0, 1}));
    // The offset of 0.5 in z equals the thickness of the base, so the upright stands on top of it.
    bracket.AddSolid(L"Upright", Box({0.5, 4, 5}, {0, 0, 0.5}));
}

void AddSurfaces(PartBuilder& bracket) {
    // At z = 0.6 the seat lies 0.1 above the top of the base; its colour is half transparent.
    bracket.AddSurfaceFeature(L"Gasket Seat", L"Seat", Sheet(3, 2, {4, 1, 0.6}))
        .Colour(Colour(bracket, L"Amber", {1, 0.75F, 0, 0.5F}));
    bracket.AddSurface(L"Parting Plane", Sheet(8, 4, {0, 0, 0.25}));
}

void AddMaterials(PartBuilder& bracket) {
    SetPhysicalMaterial(bracket, L"Mild Steel", kMildSteel);
    SetAssetBlob(bracket, {0x4C, 0x55, 0x4D, 0x01});
    // Picks the upright by its index, as the second body added, so a solid inserted before it in
    // AddSolids would take the texture instead.
    bracket.Body(1).FaceColour(
        kTopFace, Textured(bracket, L"Knurled Steel", "knurl.png", {{0.3, 0.3, 0.3, 1}, {0.7, 0.7, 0.7, 1}}));
}

void AddMeshes(PartBuilder& bracket) {
    bracket.AddSolid(L"Pin", Cylinder(0.4, 2, {2, 2, 0.5}));

    constexpr GRxColor kWhite{1, 1, 1, 1};
    constexpr GRxColor kBlue{0, 0.25F, 1, 1};
    RDxMeshBody::Content gusset = Tetrahedron(1, {0.5F, 0, 0.5F});
    gusset.colors = {kWhite, kWhite, kWhite, kBlue};
    AddMeshFeature(bracket, L"Scanned Gusset", {gusset});

    // The style is given by name and matches the colour that AddSolids creates for the bottom
    // face, so the two spellings must agree.
    ClientGraphicsBuilder(bracket, L"Load Arrow")
        .Style(L"Signal Red")
        .Place(OxGeMatrix3d::translation({6, 2, 1}))
        .Add(UnitTriangle());
}

void AddConstruction(PartBuilder& bracket) {
    constexpr GRxColor kGreen{0, 0.5F, 0, 1};
    // The rotation acts before the translation and turns sketch y into model z: the sketch point
    // (0.5, 0.5) lands at (0.5, 2, 0.5). The curves join end to end: the arc runs from (4, 0.5),
    // where the line stops, to (4.5, 1), where the spline starts.
    SketchBuilder(bracket, L"Rib Profile", Translation(0, 2, 0) * Rotation(90, OxGeVector3d::kXAxis))
        .Line({0.5, 0.5}, {4, 0.5})
        .Arc({.center = {4, 1}, .radius = 0.5, .startAngle = -std::numbers::pi / 2, .endAngle = 0})
        .Spline(Spline2d(2, {{4.5, 1}, {1.5, 1.5}, {0.5, 4}}))
        .Ellipse({{1.5, 1.25}, {1, 0}, 0.5, 0.25}, kGreen)
        .Point({1.5, 1.25});
    AddWorkPlane(bracket, L"Mid Plane", {0, 2, 0}, OxGeVector3d::kYAxis);
    // The axis follows the pin from AddMeshes, from its base at z = 0.5 over its height of 2.
    AddWorkAxis(bracket, L"Pin Axis", {2, 2, 0.5}, {2, 2, 2.5});
    AddWorkPoint(bracket, L"Load Point", {6, 2, 0.5});
}

void AddFileData(PartBuilder& bracket) {
    using namespace std::chrono_literals;
    // The custom values differ in C++ type on purpose of variety: text, integer, floating-point
    // number, Boolean, date and formula, the last with its displayed value beside the expression.
    Properties(bracket)
        .Summary(kTitle, L"Mounting bracket")
        .Summary(kAuthor, L"R. Okafor")
        .Tracking(kCreationTime, Date(2024y / 3 / 9, 14h + 5min))
        .Tracking(kPartNumber, L"BR-100")
        .Tracking(kProject, L"Conveyor")
        .Custom(L"Finish", L"Zinc plated")
        .Custom(L"Batch", 250)
        .Custom(L"Coating", 0.012)
        .Custom(L"Approved", true)
        .Custom(L"Review", Date(2025y / 3 / 10))
        .Custom(L"Stock", {PropertyValue::Type::kFormula, L"80 x 40", L"=<Length> x <Width>"});
    FileBuilder(bracket).WrittenAt(Date(2024y / 5 / 17, 9h + 30min)).Notify({L"Geometry", L"4"});
    // Looks straight down on the centre of the 8 by 4 base, with a field of 12 by 8 that leaves a
    // margin around it.
    OpenWindow(bracket, {.eye = {4, 2, 20}, .target = {4, 2, 0}, .fieldWidth = 12, .fieldHeight = 8});
}

}  // namespace

PartBuilder& Bracket(Host& host) {
    PartBuilder& bracket = host.NewPart(LR"(C:\Samples\Bracket.vkp)");
    AddSolids(bracket);
    AddSurfaces(bracket);
    AddMaterials(bracket);
    AddMeshes(bracket);
    AddConstruction(bracket);
    AddFileData(bracket);
    return bracket;
}

}  // namespace samples
