#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "builders/DisplayListBuilder.h"
#include "builders/Host.h"
#include "host/annotation/CMxMeshUtility.h"
#include "host/scene/SMxDisplayListLine.h"
#include "host/store/RSeMetaType.h"

namespace {

TEST(ClippedDisplayList, LinesAreBrokenWhereTheyRunThroughATextInItsPlane) {
    using Points = std::vector<OxGePoint3d>;
    struct Case {
        const char* name;
        Points line;
        bool clipped;
        Points pieces;
    };
    // The texts cover x from 0 to 1, from 0.5 to 0.75 and from 2 to 2.5, and y from 0 to 0.35.
    const std::vector<Case> cases{
        {"through all",
         {{3, 0.1, 0}, {-1, 0.1, 0}},
         true,
         {{3, 0.1, 0}, {2.5, 0.1, 0}, {2, 0.1, 0}, {1, 0.1, 0}, {0, 0.1, 0}, {-1, 0.1, 0}}},
        {"ends within", {{0.2, 1, 0}, {0.2, 0.1, 0}}, true, {{0.2, 1, 0}, {0.2, 0.35, 0}}},
        {"covered", {{0.1, 0.1, 0}, {0.9, 0.2, 0}}, true, {}},
        {"underlines", {{-1, 0, 0}, {3, 0, 0}}, false, {}},
        {"passes above", {{-1, 0.1, 1}, {3, 0.1, 1}}, false, {}},
    };
    samples::Host host;
    for (const auto& [name, line, clipped, pieces] : cases) {
        const samples::DisplayListBuilder list(host.NewPart(L"Part.vkp"));
        list.Text(L"ABCD").Text(L"E", {0.5, 0, 0}).Line(line[0], line[1]);
        list.Nested().Transform(OxGeMatrix3d::translation({2, 0, 0})).Text(L"FG");

        std::unique_ptr<SMxDisplayList> copy;
        ASSERT_EQ(CMxMeshUtility::GetClipped3daDisplayListCopy(list.List(), copy), clipped) << name;
        if (!clipped) continue;

        Points ends;
        for (const auto& item : *copy) {
            if (const auto piece = RSeNarrow<SMxDisplayListLine>(item)) {
                ends.insert(ends.end(), {piece->GetStartPoint(), piece->GetEndPoint()});
            }
        }
        EXPECT_TRUE(ends == pieces) << name;
    }
}

}  // namespace
