#include <cstdint>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/document/IFxMeshUtil.h"

namespace {

using testing::ElementsAre;

TEST(MeshUtil, WeldsTheVerticesThatAgreeToTheGivenDecimals) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    const RSeVector<GRxPoint3f> points{{1, 2, 0},     {1.001F, 2, 0}, {1.00001F, 2, -0.00001F},
                                       {kHuge, 0, 0}, {2, 1, 0},      {kHuge, 0, 0}};
    const auto welded = [&](int decimals) {
        RSeVector<GRxPoint3f> vertices = points;
        RSeVector<std::uint32_t> indices{5, 4, 3, 2, 1, 0};
        IFxMeshUtil().WeldVertices(vertices, indices, decimals);
        EXPECT_EQ(vertices.front(), points.front());
        EXPECT_EQ(vertices.back(), points[4]);
        return indices;
    };

    EXPECT_THAT(welded(4), ElementsAre(2, 3, 2, 0, 1, 0));
    EXPECT_THAT(welded(2), ElementsAre(1, 2, 1, 0, 0, 0));
}

TEST(MeshUtil, KeepsTheVerticesOfALargeMeshApartAndInOrder) {
    // Enough for different points to meet in the table, also with the same hash bits.
    constexpr std::uint32_t kSide = 400;
    RSeVector<GRxPoint3f> distinct;
    for (std::uint32_t y = 0; y < kSide; ++y) {
        for (std::uint32_t x = 0; x < kSide; ++x) distinct.push_back({static_cast<float>(x), static_cast<float>(y), 0});
    }
    RSeVector<GRxPoint3f> vertices = distinct;
    vertices.insert(vertices.end(), distinct.rbegin(), distinct.rend());
    RSeVector<std::uint32_t> indices{7, 2 * kSide * kSide - 8};

    IFxMeshUtil().WeldVertices(vertices, indices, 4);

    EXPECT_TRUE(vertices == distinct);
    EXPECT_THAT(indices, ElementsAre(7, 7));
}

}  // namespace
