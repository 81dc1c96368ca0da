/*
 * Checks how screens shorten amounts, write the time left and measure text, mostly through tables
 * of input and expected text.
 */
#include <gtest/gtest.h>

#include "runtime/Config.h"
#include "screens/text/Amounts.h"
#include "screens/text/TextWidth.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

using Cases = std::initializer_list<std::pair<int64_t, std::string_view>>;

TEST(Amounts, LargeNumbersAreShortened) {
    const Driver driver({.withServer = false});
    // Below a billion the digits are cut off, not rounded: 12999 gives 1.2万 and 999999999 gives
    // 9.9亿. From 1000000000 the last digit is rounded, so 1236567890, about 12.37亿, gives 12.4亿.
    for (const auto& [number, text] : Cases{{-50000, "-50000"},
                                            {9999, "9999"},
                                            {10000, "1万"},
                                            {12999, "1.2万"},
                                            {99999999, "9999.9万"},
                                            {100000000, "1亿"},
                                            {999999999, "9.9亿"},
                                            {1000000000, "10.0亿"},
                                            {1236567890, "12.4亿"}}) {
        EXPECT_EQ(g_getBigNumString(number), text);
    }
    // Set only after the first loop, because the same function then follows other limits: 99999
    // stays whole and 1234567 loses its decimal.
    Config::current().FAXINGNAME = "quopal";
    for (const auto& [number, text] : Cases{{99999, "99999"}, {999999, "99.9만"}, {1234567, "123만"}}) {
        EXPECT_EQ(g_getBigNumString(number), text);
    }
}

TEST(Amounts, TimeLeftHasAnyNumberOfHoursAndNoMinus) {
    // 360059 is 100 x 3600 + 59, so the hours run past 99 instead of wrapping.
    for (const auto& [seconds, text] : Cases{{-1, "00:00:00"}, {3661, "01:01:01"}, {360059, "100:00:59"}}) {
        EXPECT_EQ(g_getLeaveTimeH(seconds), text);
    }
}

TEST(TextWidth, CountsOnlyWideCharactersAtTheFontSize) {
    // The two wide characters take 2 x 18 = 36, and the two letters add only 2 together.
    EXPECT_EQ(g_getWigthForFont("ab英雄", 18), 38);
}

}  // namespace
}  // namespace tarn
