#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/annotation/UCxStringUtil.h"

namespace {

using enum StringTypeFrag::EType;
using testing::ElementsAre;
using Fragment = std::tuple<std::wstring, FWxFontIndex, StringTypeFrag::EType>;

std::vector<Fragment> FragmentsOfLine(const RDxString& string, std::size_t line) {
    std::vector<Fragment> fragments;
    for (const auto& [text, font, type] :
         UCxStringUtil::GetStringTypeFrags(string, UCxStringUtil::GetLine(string, line))) {
        fragments.emplace_back(text, font, type);
    }
    return fragments;
}

TEST(FormattedText, SplitsIntoTypedFragmentsInNestedFontRuns) {
    const RDxString string(L"a<Font 2>b<Font 3><HDIA></Font>\\Q</Font>\t<Stack>1/2</Stack>c");

    EXPECT_THAT(FragmentsOfLine(string, 0),
                ElementsAre(Fragment{L"a", 1, kText}, Fragment{L"<Font 2>", 2, kFontChange}, Fragment{L"b", 2, kText},
                            Fragment{L"<Font 3>", 3, kFontChange}, Fragment{L"<HDIA>", 3, kField},
                            Fragment{L"</Font>", 2, kFontChange}, Fragment{L"\\Q", 2, kPlaceholder},
                            Fragment{L"</Font>", 1, kFontChange}, Fragment{L"\t", 1, kTab},
                            Fragment{L"<Stack>1/2</Stack>", 1, kStack}, Fragment{L"c", 1, kText}));
    EXPECT_EQ(string.GetCurrentValue(), L"ab<HDIA>\\Q\t<Stack>1/2</Stack>c");
}

TEST(FormattedText, AFontRunGoesOnInTheNextLine) {
    const RDxString string(L"<Font 2>a\r\nb</Font>\nc");

    ASSERT_EQ(UCxStringUtil::GetLineCount(string), 3U);
    EXPECT_EQ(UCxStringUtil::GetLine(string, 0), L"<Font 2>a\r");
    EXPECT_THAT(FragmentsOfLine(string, 1), testing::Contains(Fragment{L"b", 2, kText}));
    EXPECT_THAT(FragmentsOfLine(string, 2), ElementsAre(Fragment{L"c", 1, kText}));
    EXPECT_EQ(UCxStringUtil::GetLineCount(RDxString()), 0U);
}

TEST(FormattedText, MalformedMarkupIsText) {
    for (const wchar_t* text : {L"a < b", L"<>", L"<HDIA", L"<Font x>", L"<Font 99999999999>", L"<Stack>1/2", L"\\"}) {
        EXPECT_THAT(FragmentsOfLine(RDxString(text), 0), ElementsAre(Fragment{text, 1, kText}));
    }
}

}  // namespace
