/*
 * Pins how colour strings, reward bits and loosely written numbers are read, above all when the
 * input is short, malformed or out of range.
 */
#include <gtest/gtest.h>

#include "base/ClaimFlags.h"
#include "base/ColorText.h"
#include "base/NumberText.h"

namespace tarn {
namespace {

TEST(ColorText, TheTwoReadersFillGapsFromOppositeEnds) {
    EXPECT_EQ(g_convertColor("#20cf9B"), Color::rgb(0x20cf9b));
    // Pairs are matched from the right, so the missing one is red and becomes ff; g_getColorOfRGB
    // matches from the left and fills with 00.
    EXPECT_EQ(g_convertColor("DE00"), Color::rgb(0xffde00));
    EXPECT_EQ(g_convertColor("1z00fe"), Color::rgb(0xff00fe));
    EXPECT_EQ(g_convertColor(""), kWhite);
    EXPECT_EQ(g_getColorOfRGB("FF8001"), Color::rgb(0xff8001));
    EXPECT_EQ(g_getColorOfRGB("FF"), Color::rgb(0xff0000));
}

TEST(ClaimFlags, RewardsCountFromTheLowestBit) {
    EXPECT_TRUE(g_isFinishByIndex(5, 3));
    EXPECT_FALSE(g_isFinishByIndex(5, 2));
    EXPECT_TRUE(g_isFinishByIndex(0x80000000, 32));
    // A value wider than 32 bits does not wrap to zero, and a negative one counts as no flags.
    EXPECT_TRUE(g_isFinishByIndex(0x100000000, 1));
    EXPECT_FALSE(g_isFinishByIndex(-1, 1));
    for (const int number : {0, 33, 99}) EXPECT_FALSE(g_isFinishByIndex(0xffffffff, number));
}

TEST(NumberText, ReadsLeniently) {
    EXPECT_EQ(tonumberEx(""), 0);
    EXPECT_EQ(tonumberEx("12"), 12);
    EXPECT_EQ(tonumberEx("x1"), std::nullopt);
    // The digits after the dot are joined across letters, 6 and 48 to 648; the 2 before it is left
    // out.
    EXPECT_EQ(g_getNumberFromString("shop2.gem6x48"), 648);
    EXPECT_EQ(g_getNumberFromString(""), 0);
}

}  // namespace
}  // namespace tarn
