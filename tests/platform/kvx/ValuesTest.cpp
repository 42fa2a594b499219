#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "kvx/api/Exceptions.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/StringUtil.h"
#include "kvx/extension_data/Json.h"

namespace {

using namespace KVX;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(StringUtil, FormatsAndHashes) {
    EXPECT_EQ(StringUtil::FromInt(-12, "%d"), "-12");
    EXPECT_EQ(StringUtil::FromUnsignedlong(4'294'967'295U, "Face%lu"), "Face4294967295");
    EXPECT_EQ(StringUtil::FromDouble(-1234.5, "%.6f"), "-1234.500000");
    EXPECT_EQ(StringUtil::AStringToSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Color, RoundsAndClampsFractions) {
    EXPECT_EQ(Color(0.5, 1.5, -0.5, kNaN), Color(128, 255, 0, 0));
    EXPECT_EQ(Color(300, -1, 7, 255), Color(255, 0, 7, 255));
}

TEST(Matrix3d, ScalesTheRotationButNotTheTranslation) {
    const Transf quarterTurn{.affine = {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}, .translation = {5, 6, 7}, .scale = 2};

    EXPECT_EQ(Json(Matrix3d(quarterTurn)).Text(), "[0,-2,0,5,2,0,0,6,0,0,2,7,0,0,0,1]");
}

TEST(Json, WritesEveryKindOfValueAndLeavesOutAbsentMembers) {
    const Json json = Json::Object({{"name", UTF16String(u"\u2300 \"a\"\\")},
                                    {"absent", std::optional<int>()},
                                    {"on", true},
                                    {"large", std::numeric_limits<std::uint64_t>::max()},
                                    {"single", 0.1F},
                                    {"odd", std::vector{kNaN, -std::numeric_limits<double>::infinity()}},
                                    {"paths", std::vector<IdSet>{{"a", "b"}, {}}},
                                    {"time", Time({.tm_sec = 9, .tm_hour = 14, .tm_mday = 1, .tm_year = 124})}});

    EXPECT_EQ(json.Text(),
              "{\"name\":\"\u2300 "
              R"(\"a\"\\","on":true,"large":18446744073709551615,"single":0.1,"odd":["nan","-inf"],)"
              R"("paths":[["a","b"],[]],"time":"2024-01-01T14:00:09Z"})");
}

TEST(Json, DoublesComeBackExactly) {
    for (const double number : {0.1 + 0.2, 1.0 / 3, -1e-300, 1.7976931348623157e308, 1.0000000000000002}) {
        EXPECT_EQ(Json::Parse(Json::Array().Add(number).Text())[0].AsDouble(), number);
    }
}

TEST(Json, ReadingWhatIsNotThereThrows) {
    const Json json = Json::Parse(R"({"items":[1,null]})");

    EXPECT_TRUE(json["items"][1].IsNull());
    EXPECT_THROW(json["Items"], GeneralException);
    EXPECT_THROW(json["items"][2], GeneralException);
    EXPECT_THROW(json["items"][0].AsString(), GeneralException);
    EXPECT_THROW(Json::Parse("{} x"), GeneralException);
}

}  // namespace
