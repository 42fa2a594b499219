#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builders/Appearances.h"
#include "builders/Host.h"
#include "geometry/style/StyleCreation.h"
#include "kvx/api/IPart.h"
#include "support/Graph.h"
#include "support/MeshMeasures.h"
#include "support/MeshReading.h"

/// An empty part with two appearances at hand.
class MeshFixture : public testing::Test {
protected:
    /// The id of an appearance, as a style set. Only while a producer runs.
    static KVX::IdSet StylesOf(RSeRef<FWxRenderingStyle> style) {
        return RenderingStyleSet(style.GetTarget(), nullptr);
    }

    static KVX::IdSet StylesOf(const GRxColor& colour) {
        KVX::UTF8String id;
        CreateColorStyle(colour, id);
        return {id};
    }

    static constexpr GRxColor kRed{1, 0, 0, 1};
    static constexpr GRxColor kBlue{0, 0, 1, 1};

    samples::Host host;
    samples::PartBuilder& part = host.NewPart(LR"(C:\p\Bracket.vkp)");
    RSeRef<FWxRenderingStyle> red = samples::Colour(part, L"Red", kRed);
    RSeRef<FWxRenderingStyle> blue = samples::Colour(part, L"Blue", kBlue);
};
