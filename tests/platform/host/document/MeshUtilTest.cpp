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

}  // namespace
