/*
 * Checks that a DecimalCommaLocale changes the standard library's number text while it lives,
 * leaves the KVX conversions alone, and is undone at the end of its scope.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "kvx/api/StringUtil.h"
#include "kvx/extension_data/Json.h"
#include "support/DecimalCommaLocale.h"

namespace {

TEST(DecimalCommaLocale, ChangesTheStandardLibrarysNumbersButNotTheFrameworks) {
    {
        const DecimalCommaLocale locale;
        EXPECT_EQ(std::to_string(1234.5), "1234,500000");
        // Unlike std::to_string, the stream also groups the thousands.
        EXPECT_EQ((std::ostringstream() << 1234.5).str(), "1.234,5");

        EXPECT_EQ(KVX::StringUtil::FromDouble(1234.5, "%.6f"), "1234.500000");
        EXPECT_EQ(KVX::Json(1234.5).Text(), "1234.5");
        EXPECT_EQ(KVX::Json::Parse("1234.5").AsDouble(), 1234.5);
    }
    EXPECT_EQ(std::to_string(0.5), "0.500000");
}

}  // namespace
