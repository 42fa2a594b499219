#include <cstddef>

#include "Samples.h"
#include "builders/AnnotationBuilder.h"
#include "builders/Appearances.h"
#include "builders/DesignViewBuilder.h"
#include "builders/ViewCameras.h"
#include "host/scene/SMxDisplayListShapes.h"

namespace samples {
namespace {

/// The faces in the order of the profile. Edge i is the circle at which face i begins.
enum FlangeFace : std::size_t { kSealingFace, kRim, kShoulder, kHub, kChamfer, kHubEnd, kCounterbore, kSeat, kBore };

void AddSolid(PartBuilder& flange) {
    flange.Colour(Colour(flange, L"Cast Steel", {0.55F, 0.57F, 0.6F, 1}));
    flange.AddSolid(
        L"Flange",
        Turned({{1.25, 0}, {5, 0}, {5, 1.2}, {2.5, 1.2}, {2.5, 3.7}, {2.2, 4}, {1.6, 4}, {1.6, 3.2}, {1.25, 3.2}}));
}

/// A plane through the axis. Its x and y are the radius and the height of the profile.
RSeRef<RDxPlane> AddProfilePlane(PartBuilder& flange) {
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

    const auto weldEdge = flange.Document().NewNode<RDxCircle3>(OxGeCircArc3d({0, 0, 4}, OxGeVector3d::kZAxis, 2.2));
    AddLeaderText(flange, L"a3", DUx3daType::kWeldSymbol)
        .On(EdgeOf(body, kHubEnd, weldEdge))
        .DrawIn(plane)
        .Colour({0, 0.25F, 1, 1})
        .Leader({-2.2, 4, 0}, {-3.5, 5.5, 0}, L"a3")
        .Add<SMxDisplayListCircle>(OxGeCircArc3d({-3.5, 5.5, 0}, OxGeVector3d::kZAxis, 0.1));
}

/// The view that the designer left active, and a half section for the machinist, who has no use for the weld symbol.
void AddDesignViews(PartBuilder& flange) {
    ViewCamera camera{.target = {0, 0, 2},
                      .eye = {12, -12, 14},
                      .up = OxGeVector3d(-1, 1, 2).normal(),
                      .width = 16,
                      .height = 12,
                      .nearDistance = 1,
                      .farDistance = 40};
    SetCamera(DesignViewBuilder(flange, L"Isometric").Activate().View(), camera);

    const DesignViewBuilder section(flange, L"Section A-A");
    camera.eye = {0, -20, 2};
    camera.up = OxGeVector3d::kZAxis;
    SetCamera(section.View(), camera);
    SetSection(section.View(), {.mode = SMxSceneSlicingAttr::ESlicingMode::kHalf,
                                .plane1 = OxGePlane(OxGePoint3d::kOrigin, OxGeVector3d::kYAxis)});
    section.Colour(flange.Body(0).Node(), Colour(flange, L"Machined Steel", {0.8F, 0.8F, 0.85F, 1}));
    for (const auto& annotation : flange.Document().GetFragment().GetNodes<DUx3DAnnotation>()) {
        if (annotation->GetType() == DUx3daType::kWeldSymbol) section.Hide(annotation);
    }
}

}  // namespace

PartBuilder& Flange(Host& host) {
    PartBuilder& flange = host.NewPart(LR"(C:\Samples\Flange.vkp)");
    AddSolid(flange);
    const RSeRef<RDxPlane> plane = AddProfilePlane(flange);
    AddShopNotes(flange, plane);
    AddDesignViews(flange);
    return flange;
}

}  // namespace samples
