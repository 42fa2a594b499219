#include <array>
#include <string>

#include <gtest/gtest.h>

#include "system/FileTime.h"
#include "system/Guid.h"
#include "system/PathText.h"
#include "system/Unicode.h"

namespace {

TEST(Unicode, ConvertsBeyondTheBasicPlaneAndReplacesMalformedText) {
    EXPECT_EQ(Unicode::ToUtf16(std::string("Ø\U0001F529")), u"Ø\U0001F529");
    EXPECT_EQ(Unicode::ToUtf8(Unicode::ToWide(u"Ø\U0001F529")), "Ø\U0001F529");
    EXPECT_EQ(Unicode::ToUtf16(std::string("a\xFFz\xC3")), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(Unicode::ToUtf8(std::u16string{u'a', char16_t{0xD800}, u'z'}), "a\uFFFDz");
}

TEST(Unicode, MapsCaseOfAsciiAndOfOtherScripts) {
    EXPECT_EQ(Unicode::ToUpper("`az{@AZ["), "`AZ{@AZ[");
    EXPECT_EQ(Unicode::ToUpper("gehäuse-вал"), "GEHÄUSE-ВАЛ");
    EXPECT_EQ(Unicode::ToLower(u"GEHÄUSE-ВАЛ"), u"gehäuse-вал");
}

TEST(PathText, SplitsAtEitherSeparator) {
    EXPECT_EQ(PathText::FileName<char>(R"(C:\a/b.c\Gear.v2.vkp)"), "Gear.v2.vkp");
    EXPECT_EQ(PathText::Stem<char>(R"(C:\a.b/Gear.v2.vkp)"), "Gear.v2");
    EXPECT_EQ(PathText::Stem<char>(R"(C:\a.b\Gear)"), "Gear");
    EXPECT_EQ(PathText::Folder<char>(R"(C:\a/Gear.vkp)"), R"(C:\a/)");
    EXPECT_EQ(PathText::Folder<char>("Gear.vkp"), "");
}

TEST(Guid, PrintsTheRegistryForm) {
    const GUID guid{0x00AB12CD, 0x0EF0, 0x4A43, {0x8E, 0x01, 0x58, 0x32, 0x46, 0x1D, 0xE4, 0x0F}};
    std::array<wchar_t, 39> text{};
    EXPECT_EQ(StringFromGUID2(guid, text.data(), 38), 0);
    ASSERT_EQ(StringFromGUID2(guid, text.data(), 39), 39);
    EXPECT_STREQ(text.data(), L"{00AB12CD-0EF0-4A43-8E01-5832461DE40F}");
}

TEST(FileTime, ConvertsBothWaysAndRefusesTheHighBit) {
    const FILETIME thursday1970{.dwLowDateTime = 0xD53E8000, .dwHighDateTime = 0x019DB1DE};
    SYSTEMTIME time;
    ASSERT_TRUE(FileTimeToSystemTime(&thursday1970, &time));
    EXPECT_EQ((std::array<int, 5>{time.wYear, time.wMonth, time.wDay, time.wDayOfWeek, time.wHour}),
              (std::array{1970, 1, 1, 4, 0}));

    FILETIME back;
    ASSERT_TRUE(SystemTimeToFileTime(&time, &back));
    EXPECT_EQ(back.dwLowDateTime, thursday1970.dwLowDateTime);

    const FILETIME beyond{.dwHighDateTime = 0x80000000};
    EXPECT_FALSE(FileTimeToSystemTime(&beyond, &time));
}

}  // namespace
