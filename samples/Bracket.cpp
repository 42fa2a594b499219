#include "Samples.h"
#include "builders/Appearances.h"

namespace samples {
namespace {

void AddSolids(PartBuilder& bracket) {
    bracket.Colour(Colour(bracket, L"Zinc", {0.7F, 0.72F, 0.75F, 1}));
    bracket.AddSolid(L"Base", Box({8, 4, 0.5}))
        .FaceColour(kBottomFace, Colour(bracket, L"Signal Red", {0.8F, 0, 0, 1}));
    bracket.AddSolid(L"Upright", Box({0.5, 4, 5}, {0, 0, 0.5}));
}

void AddSurfaces(PartBuilder& bracket) {
    bracket.AddSurfaceFeature(L"Gasket Seat", L"Seat", Sheet(3, 2, {4, 1, 0.6}))
        .Colour(Colour(bracket, L"Amber", {1, 0.75F, 0, 0.5F}));
    bracket.AddSurface(L"Parting Plane", Sheet(8, 4, {0, 0, 0.25}));
}

void AddMaterials(PartBuilder& bracket) {
    SetPhysicalMaterial(bracket, L"Mild Steel", kMildSteel);
    SetAssetBlob(bracket, {0x4C, 0x55, 0x4D, 0x01});
    bracket.Body(1).FaceColour(
        kTopFace, Textured(bracket, L"Knurled Steel", "knurl.png", {{0.3, 0.3, 0.3, 1}, {0.7, 0.7, 0.7, 1}}));
}

}  // namespace

PartBuilder& Bracket(Host& host) {
    PartBuilder& bracket = host.NewPart(LR"(C:\Samples\Bracket.vkp)");
    AddSolids(bracket);
    AddSurfaces(bracket);
    AddMaterials(bracket);
    return bracket;
}

}  // namespace samples
