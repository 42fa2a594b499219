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

double Volume(FWxSceneDoc& document) {
    return document.GetComponent()->GetMassProperties({.mask = RDxMassProperties::kVolume}).volume;
}

TEST(HostAssembly, MassCountsPartsAndBeadsButNoOccurrenceThatIsNotThere) {
    Host host;
    auto& stand = Weldment(host);
    auto& load = host.NewPart(LR"(C:\work\Load.vkp)").AddBox({5, 5, 5});
    stand.Add(load, {}, RDxComponentInstance::EKind::kSimulation);
    stand.Add(load, {}, RDxComponentInstance::EKind::kVirtual);
    stand.Add(load)->SetExcluded(true);

    EXPECT_NEAR(Volume(stand), 8 + 1, 1e-9);
}

TEST(HostAssembly, MassTakesEachBodyAsTheOutermostFeatureLeavesIt) {
    Host host;
    auto& block = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({10, 10, 10}).AddBox({10, 10, 1});
    auto& pair = host.NewAssembly(LR"(C:\work\Pair.vka)").Place(block).Place(block);
    pair.OverrideBody({pair.At(0)}, block.Body(0), Box({9, 10, 10}));
    pair.OverrideBody({pair.At(1)}, block.Body(0), Box({8, 10, 10}));
    auto& stack = host.NewAssembly(LR"(C:\work\Stack.vka)").Place(pair).Place(pair);
    const auto drilling = stack.OverrideBody({stack.At(0), pair.At(0)}, block.Body(0), Box({1, 2, 3}));
    stack.OverrideBody({stack.At(0), pair.At(0)}, block.Body(1), nullptr);

    EXPECT_NEAR(Volume(stack), (6 + 900) + 1900, 1e-9);
    EXPECT_NEAR(Volume(pair), 1000 + 900, 1e-9);
    EXPECT_NEAR(Volume(block), 1100, 1e-9);

    drilling->SetSuppressed(true);
    EXPECT_NEAR(Volume(stack), 2 * 1900, 1e-9);
}

TEST(HostAssembly, MassFollowsEditsBelowAnAssemblyThatHasBeenMeasured) {
    Host host;
    auto& block = host.NewPart(LR"(C:\work\Block.vkp)").AddBox({1, 1, 1});
    auto& row = host.NewAssembly(LR"(C:\work\Row.vka)").Place(block);
    auto& stack = host.NewAssembly(LR"(C:\work\Stack.vka)").Place(row);
    EXPECT_NEAR(Volume(stack), 1, 1e-9);

    row.Place(block);
    EXPECT_NEAR(Volume(stack), 2, 1e-9);
    block.Body(0).Add(Box({1, 1, 2}));
    EXPECT_NEAR(Volume(stack), 6, 1e-9);
    row.At(0)->SetSuppressed(true);
    EXPECT_NEAR(Volume(stack), 3, 1e-9);
    block.Body(0).Node()->SetExcluded(true);
    EXPECT_EQ(Volume(stack), 0);
}

}  // namespace
