/*
 * Pins down the shops' rules as functions of plain numbers, with no screen or server. They cover a
 * discount's caption, the units left under a limit, the refresh button and the shop behind a page
 * of the centre.
 */
#include <gtest/gtest.h>

#include "data/rules/Shops.h"

namespace tarn::test {
namespace {

TEST(ShopRules, ADiscountShowsInTenthsOfTheFullPrice) {
    // 10000 stands for the full price, which gets no caption. Other values are divided by 1000
    // without trailing zeros: 8850 gives 8.85 and 8000 gives 8.
    EXPECT_EQ(discountText(10000), std::nullopt);
    EXPECT_EQ(discountText(8000), "8");
    EXPECT_EQ(discountText(7500), "7.5");
    EXPECT_EQ(discountText(8850), "8.85");
    EXPECT_EQ(discountText(0), "0");
}

TEST(ShopRules, TheItemShopReadsNoLimitAsNoneLeftAndTheCentreAsUnlimited) {
    // The limit comes first, then the number bought. Five bought of two gives 0, not -3.
    EXPECT_EQ(unitsLeftInItemShop(1, 0), 1);
    EXPECT_EQ(unitsLeftInItemShop(1, 1), 0);
    EXPECT_EQ(unitsLeftInItemShop(0, 0), 0);
    EXPECT_EQ(unitsLeftInItemShop(2, 5), 0);
    EXPECT_FALSE(isSoldOutInCentre(0, 7));
    EXPECT_FALSE(isSoldOutInCentre(5, 4));
    EXPECT_TRUE(isSoldOutInCentre(5, 5));
    EXPECT_TRUE(isSoldOutInCentre(5, 6));
}

TEST(ShopRules, TheFreeButtonShowsWhileAFreeRefreshIsLeftWhateverHasBeenUsed) {
    EXPECT_TRUE(showsFreeRefresh(1));
    EXPECT_TRUE(showsFreeRefresh(3));
    EXPECT_FALSE(showsFreeRefresh(0));
    // A limit of 0 means no limit, so 99 refreshes do not reach it.
    EXPECT_FALSE(reachedRefreshLimit(99, 0));
    EXPECT_FALSE(reachedRefreshLimit(4, 5));
    EXPECT_TRUE(reachedRefreshLimit(5, 5));
}

TEST(ShopRules, ARefreshIsCheckedInOrder) {
    struct Case {
        RefreshState state;
        RefreshCheck expected;
    };
    // The first two cases differ in the tutorial step alone, so the step decides between Ignored
    // and AtLimit. In the third, 19 held against a price of 20 falls one short.
    const Case cases[] = {
        // An early tutorial step stops it before anything else.
        {{.tutorialStep = 1020, .resetCount = 10, .limit = 10}, RefreshCheck::Ignored},
        {{.tutorialStep = 1033, .resetCount = 10, .limit = 10}, RefreshCheck::AtLimit},
        {{.tutorialStep = 9999, .resetCount = 0, .limit = 10, .freeCount = 0, .holding = 19, .price = 20},
         RefreshCheck::ShortOfCurrency},
        // A free refresh left needs no currency.
        {{.resetCount = 3, .limit = 10, .freeCount = 1, .holding = 0, .price = 20}, RefreshCheck::Send},
        {{.resetCount = 3, .limit = 10, .freeCount = 0, .holding = 20, .price = 20}, RefreshCheck::Send},
        // Where the screen does not check the limit on a press, only the currency counts.
        {{.resetCount = 30, .freeCount = 0, .holding = 50, .price = 20}, RefreshCheck::Send},
    };
    for (const Case& entry : cases) EXPECT_EQ(checkRefresh(entry.state), entry.expected);
}

TEST(ShopRules, ThePagesOfTheCentreHoldShopsTwoToNine) {
    EXPECT_EQ(shopOfCentrePage(1, 1), 2);
    EXPECT_EQ(shopOfCentrePage(2, 4), 3);
    // Page 3 holds five shops, numbered 3 plus the second argument: 1 gives 4 and 5 gives 8. A
    // sixth has no shop.
    EXPECT_EQ(shopOfCentrePage(3, 1), 4);
    EXPECT_EQ(shopOfCentrePage(3, 5), 8);
    EXPECT_EQ(shopOfCentrePage(3, 6), std::nullopt);
    EXPECT_EQ(shopOfCentrePage(4, 2), 9);
    EXPECT_EQ(shopOfCentrePage(5, 1), std::nullopt);
    EXPECT_EQ(shopOfCentrePage(0, 1), std::nullopt);
}

}  // namespace
}  // namespace tarn::test
