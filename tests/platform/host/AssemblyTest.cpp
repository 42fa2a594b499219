#include <gtest/gtest.h>

#include "builders/Host.h"
#include "host/document/RDxMassProperties.h"

namespace {

using namespace samples;

/// A weldment of one plate and one bead, with a suppressed plate and an override body that count for nothing.
AssemblyBuilder& Weldment(Host& host) {
    auto& plate = host.NewPart(LR"(C:\work\Plate.vkp)").AddBox({4, 2, 1});
    auto& stand = host.NewAssembly(LR"(C:\work\Stand.vka)").Place(plate);
    const Occurrence spare = stand.Add(plate, Translation(50, 0, 0));
    stand.OverrideBody({spare}, plate.Body(0), Box({3, 2, 1}));
    spare->SetSuppressed(true);
    stand.AddWeldBead(Box({1, 1, 1}, {0, 0, 1}));
    return stand;
}

TEST(HostAssembly, BoundsOfAnOccurrenceFollowTheActivePositionalRepresentation) {
    Host host;
    auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)").Place(Weldment(host));
    frame.Move(L"Turned", {frame.At(0)}, Translation(10, 0, 0) * Rotation(90, {0, 0, 1}));

    const OxGeBoundBox3d bounds = frame.At(0)->GetBounds();

    EXPECT_EQ(bounds.min, (OxGePoint3d{8, 0, 0}));
    EXPECT_EQ(bounds.max, (OxGePoint3d{10, 4, 2}));
}

TEST(HostAssembly, AWeldmentMeasuresItsPartsAndBeadsOnce) {
    Host host;
    const auto assembly = Weldment(host).Document().GetAssembly();

    EXPECT_NEAR(assembly->GetMassProperties({.mask = RDxMassProperties::kVolume}).volume, 8 + 1, 1e-9);
}

}  // namespace
