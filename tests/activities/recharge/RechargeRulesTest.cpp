/*
 * Feeds hand-written activity rules and products to the recharge rule functions and checks the
 * states they compute, with no server or screen. Each test writes its records as short texts,
 * parses them through rulesOf and productsOf, and hands the lists to one or two functions. Much of
 * what is checked is a place in the list passed in, so the order of the texts is part of the
 * expected result. Fields left out of a text read as zero or empty, which several cases rely on
 * for "not claimed", "no progress" or "no limit".
 */
#include <limits>

#include <gmock/gmock.h>

#include "activities/recharge/rules/RechargeRules.h"
#include "base/Calendar.h"
#include "base/Clock.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// Keeps the order of the texts, so a position expected by a test, such as the fund's tiers 2, 3,
// 0, is counted from zero in the list written there.
ActivityRules rulesOf(const std::vector<std::string>& texts) {
    ActivityRules rules;
    for (const std::string& text : texts) *rules.Add() = parsed<activity::ActivityRule>(text);
    return rules;
}

RechargeList productsOf(const std::vector<std::string>& texts) {
    RechargeList products;
    for (const std::string& text : texts) products.push_back(parsed<recharge::RechargeData>(text));
    return products;
}

// A level is a position in the ladder and its value the total exp that reaches it. With 999 exp
// the player has passed 300 but not 1000: level 2, next 3, and 1000 - 999 = 1 still needed. At the
// top, next stays on the last level instead of running past the ladder.
TEST(RechargeRules, TheVipBlockClimbsTowardsTheNextLevelAndStaysFullAtTheTop) {
    const std::vector<int64_t> ladder{0, 60, 300, 1000};
    struct Case {
        int64_t exp;
        int level;
        int next;
        int64_t target;
        bool top;
        int64_t needed;
    };
    const Case cases[] = {
        {0, 0, 1, 60, false, 60},
        {59, 0, 1, 60, false, 1},
        {60, 1, 2, 300, false, 240},
        {999, 2, 3, 1000, false, 1},
        {1000, 3, 3, 1000, true, 0},
        {5000, 3, 3, 1000, true, 0},  // beyond the last row: the top, with nothing left to climb
        {-5, 0, 1, 60, false, 60},    // a record with a negative exp counts as none
        {std::numeric_limits<int64_t>::min(), 0, 1, 60, false, 60},
    };
    for (const Case& c : cases) {
        const VipProgress progress = vipProgressOf(c.exp, ladder);
        EXPECT_EQ(progress.level, c.level) << c.exp;
        EXPECT_EQ(progress.next, c.next) << c.exp;
        EXPECT_EQ(progress.target, c.target) << c.exp;
        EXPECT_EQ(progress.isTop, c.top) << c.exp;
        EXPECT_EQ(progress.needed(), c.needed) << c.exp;
        // Guards the negative rows: a bar must not get a percentage below zero, even from the
        // smallest int64_t.
        EXPECT_GE(progress.percent(), 0) << c.exp;
    }
    // The share is taken of the whole target, not of the step between two levels: 150 of 300 is
    // 50, whereas counting from 60 would give 37.5.
    EXPECT_DOUBLE_EQ(vipProgressOf(150, ladder).percent(), 50);
    // An empty ladder has no next level to look up, so it must count as the top.
    EXPECT_TRUE(vipProgressOf(0, {}).isTop);
}

// The first argument is the player's level, the second the highest level there is. A player at 3
// gets eleven entries, which fits levels 0 to 10; one at 12 gets a list reaching 12, unless the
// ladder itself ends earlier, at 8.
TEST(RechargeRules, TheLadderListsTenLevelsOrUpToThePlayersOwn) {
    EXPECT_EQ(listedVipLevels(3, 15).size(), 11u);
    EXPECT_EQ(listedVipLevels(12, 15).back(), 12);
    EXPECT_EQ(listedVipLevels(12, 8).back(), 8);
}

// Both 77 and 88 match a product here, and the later condition wins, giving 3012. The product with
// activityid 0 is there to show that a condition of 0 still finds nothing.
TEST(RechargeRules, ARuleLinksTheLastProductNamedByItsConditions) {
    const RechargeList products =
        productsOf({"product: 1 activityid: 0", "product: 3011 activityid: 77", "product: 3012 activityid: 88"});
    // 0 and 1 never link, whatever a product carries.
    EXPECT_EQ(linkedProduct(parsed<activity::ActivityRule>("condition: [77, 1, 88]"), products)->product(), 3012u);
    EXPECT_EQ(linkedProduct(parsed<activity::ActivityRule>("condition: [0, 1]"), products), nullptr);
    EXPECT_EQ(linkedProduct(parsed<activity::ActivityRule>("condition: [99]"), products), nullptr);
}

TEST(RechargeRules, TheDailyGiftsEndWithTheirBundleAndHaveAFreeClaim) {
    const RechargeList products =
        productsOf({R"(product: 3011 activityid: 11 price: "6")", R"(product: 3012 activityid: 12 price: "12")",
                    R"(product: 3014 activityid: 14 price: "15")"});
    // The second condition links the product and the fifth is the limit, so the first gift, bought
    // once of one, is sold out. The last rule of type 1035 becomes the bundle and leaves the
    // singles.
    const DailyGifts gifts =
        dailyGiftsOf(rulesOf({"ruletype: 1035 index: 1 condition: [0, 11, 0, 0, 1] progress: 1",
                              "ruletype: 1002 index: 5 condition: 0", "ruletype: 1035 index: 2 condition: [0, 12]",
                              "ruletype: 1035 index: 4 condition: [0, 14, 0, 0, 1]"}),
                     products);
    ASSERT_EQ(gifts.singles.size(), 2u);
    EXPECT_TRUE(gifts.singles[0].isSoldOut());
    EXPECT_EQ(gifts.singles[1].limit, 0);  // no limit: never sold out
    EXPECT_FALSE(gifts.singles[1].isSoldOut());
    EXPECT_EQ(gifts.bundle->product->product(), 3014u);
    // The free claim is the position of the 1002 rule in the list, not its index, which is 5.
    EXPECT_EQ(gifts.freeClaim, 1u);
    // 6 + 12: the bundle's 15 is left out of the sum.
    EXPECT_DOUBLE_EQ(gifts.singlesPrice(), 18);
    EXPECT_TRUE(gifts.anySoldOut());
}

TEST(RechargeRules, SignInDaysLeaveOutTheRechargeRuleAndPointAtTheFirstUnclaimed) {
    const SignInDays days = signInDaysOf(rulesOf({"ruletype: 1001 index: 9", "ruletype: 1002 index: 1 rewardstatus: 1",
                                                  "ruletype: 1002 index: 2", "ruletype: 1002 index: 3"}));
    // Positions in the rule list, starting at 1 because the 1001 rule holds position 0.
    EXPECT_THAT(days.positions, ElementsAre(1u, 2u, 3u));
    EXPECT_EQ(days.rewardindex, 2u);
    // With every day claimed, 0 stands for nothing left to claim.
    EXPECT_EQ(signInDaysOf(rulesOf({"ruletype: 1002 index: 1 rewardstatus: 1"})).rewardindex, 0u);
}

TEST(RechargeRules, AFundIsBoughtByItsPurchaseRuleAndListsItsTiersByRequirement) {
    const RechargeList products = productsOf({"product: 3001 activityid: 101001", "product: 9 activityid: 5"});
    const ActivityRules rules =
        rulesOf({"ruletype: 4004 index: 3 condition: [30]", "ruletype: 1035 index: 1 condition: [1, 101001]",
                 "ruletype: 4004 index: 2 condition: [10] progress: 12",
                 "ruletype: 4004 index: 4 condition: [20] rewardstatus: 1"});
    FundState fund = fundStateOf(rules, products);
    EXPECT_FALSE(fund.bought);
    EXPECT_EQ(fund.product->product(), 3001u);
    // Positions sorted by requirement: 10 is at 2, 20 at 3 and 30 at 0.
    EXPECT_THAT(fund.tiers, ElementsAre(2u, 3u, 0u));
    // This tier has progress 12 of 10, yet the missing purchase comes first.
    EXPECT_EQ(tierButtonOf(rules[2], false), TierButton::NeedsFund);

    ActivityRules bought = rules;
    bought[1].set_progress(1);
    fund = fundStateOf(bought, products);
    EXPECT_TRUE(fund.bought);
    EXPECT_EQ(tierButtonOf(bought[2], true), TierButton::Claimable);
    // A claimed tier stays claimed although its progress is 0 of 20.
    EXPECT_EQ(tierButtonOf(bought[3], true), TierButton::Claimed);
    EXPECT_EQ(tierButtonOf(bought[0], true), TierButton::NotReached);
}

// In the second case four days share progress 3, so days 1 to 3 are reached and day 4 is not; one
// of them has rewardstatus 1, so one is claimed.
TEST(RechargeRules, ACardIsActiveOnceItsRechargeReachesTheThresholdAndCountsItsDays) {
    struct Case {
        std::vector<std::string> rules;
        bool active;
        int64_t claimed;
        int64_t reached;
        int64_t condition;
    };
    const Case cases[] = {
        {{"ruletype: 1001 condition: 0 progress: 0"}, false, 0, 0, 0},  // progress 0 is never active
        {{"ruletype: 1001 condition: 30 progress: 30", "ruletype: 1002 condition: 1 progress: 3 rewardstatus: 1",
          "ruletype: 1002 condition: 2 progress: 3", "ruletype: 1002 condition: 3 progress: 3",
          "ruletype: 1002 condition: 4 progress: 3"},
         true,
         1,
         3,
         30},
        {{"ruletype: 1033 condition: 98 progress: 40"}, false, 0, 0, 98},
        {{"ruletype: 1002 condition: 1 progress: 1"}, false, 0, 1, 98},  // no activation rule: the threshold is 98
    };
    for (const Case& c : cases) {
        // The parsed rules are gone after this statement, so the card must carry its own numbers.
        const CardState card = cardStateOf(rulesOf(c.rules));
        EXPECT_EQ(card.isActive(), c.active) << c.rules[0];
        EXPECT_EQ(card.claimedDays, c.claimed) << c.rules[0];
        EXPECT_EQ(card.reachedDays, c.reached) << c.rules[0];
        EXPECT_EQ(card.condition, c.condition) << c.rules[0];
    }
    EXPECT_EQ(cardStateOf(rulesOf(cases[1].rules)).nextClaim(), 2u);
    EXPECT_EQ(cardDailyRule(rulesOf(cases[1].rules)), nullptr);  // fewer than ten rules
}

TEST(RechargeRules, TheCardPeriodRunsThirtyDaysFromTheDayTheFirstWasReached) {
    const SteppedClock clock;
    const int64_t today = toTimestamp({.year = 2026, .month = 3, .day = 5});
    // Today counts as the seventh day: six days back from 5 March is 27 February, and the
    // thirtieth day is 28 March. With no day reached, the period starts today.
    const CardPeriod period = cardPeriodOf(today, 7);
    EXPECT_EQ(formatTime("%m.%d", period.first), "02.27");
    EXPECT_EQ(formatTime("%m.%d", period.last), "03.28");
    EXPECT_EQ(formatTime("%m.%d", cardPeriodOf(today, 0).first), "03.05");
}

// The first condition is the limit and the second the link. Two products carry link 7 and the
// earlier one is taken, unlike linkedProduct, where the last matching condition decides.
TEST(RechargeRules, AWeeklyGiftTakesTheFirstProductOfItsLink) {
    const RechargeList products = productsOf({"product: 3021 activityid: 7", "product: 3099 activityid: 7"});
    const WeeklyGift gift = weeklyGiftOf(parsed<activity::ActivityRule>("condition: [2, 7] progress: 2"), products);
    EXPECT_EQ(gift.product->product(), 3021u);
    EXPECT_TRUE(gift.isSoldOut());
    EXPECT_EQ(gift.left(), 0);
    EXPECT_EQ(weeklyGiftOf(parsed<activity::ActivityRule>("condition: [2, 8]"), products).product, nullptr);
}

}  // namespace
}  // namespace tarn::test
