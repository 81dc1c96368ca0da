// The chaos realm's rules as tables of cases: the weekday of a date, the realm's day in the device's time zone and the
// time left in it, which realms are open and what a closed one says, when a purchase may start, what a level's row
// offers and how the sweep of every challenge is told.
#include <gmock/gmock.h>

#include "island/chaos/ChaosRules.h"

namespace tarn::test {
namespace {

constexpr int kHour = 3600;

TEST(ChaosRules, TheWeekdayOfADateRunsFromMondayToSunday) {
    struct Case {
        int year, month, day, weekday;
    };
    const Case cases[] = {{2024, 1, 1, 1},  {2024, 2, 29, 4}, {2024, 3, 1, 5},  {2024, 12, 31, 2}, {2023, 1, 1, 7},
                          {2000, 2, 29, 2}, {1970, 1, 1, 4},  {2025, 1, 15, 3}, {2100, 3, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(isoWeekday(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
}

// The server's time written in the device's zone: Sunday 23:30 in UTC is Monday 07:30 at UTC+8.
TEST(ChaosRules, TheDayIsTheServersTimeInTheDevicesZone) {
    constexpr int64_t kSunday2024_01_07 = 1704585600;  // 00:00 UTC
    struct Case {
        int64_t serverTime;
        int offset;
        int day, weekday;
        int64_t secondsLeft;
    };
    const Case cases[] = {
        {kSunday2024_01_07 + 23 * kHour + 1800, 8 * kHour, 8, 1, 16 * kHour + 1800},
        {kSunday2024_01_07 + 23 * kHour + 1800, 0, 7, 7, 1800},
        {kSunday2024_01_07 + 2 * kHour, -5 * kHour, 6, 6, 3 * kHour},
        {kSunday2024_01_07, 0, 7, 7, 24 * kHour},
        {kSunday2024_01_07 - 1, 0, 6, 6, 1},
    };
    for (const Case& c : cases) {
        const ChaosDay day = chaosDayOf(c.serverTime, c.offset);
        EXPECT_EQ(day.day, c.day) << c.serverTime << " at " << c.offset;
        EXPECT_EQ(day.weekday, c.weekday) << c.serverTime << " at " << c.offset;
        EXPECT_EQ(day.endsAt - c.serverTime, c.secondsLeft) << c.serverTime << " at " << c.offset;
    }
    EXPECT_EQ(chaosDayOf(1709164800, 0).month, 2) << "2024-02-29";
}

TEST(ChaosRules, EachRealmOpensOnItsDayAndAllAtTheWeekend) {
    const std::vector<std::vector<int>> days{{5, 6, 7}, {1, 6, 7}, {3, 6, 7}, {2, 6, 7}, {4, 6, 7}};
    // By weekday, the realms open then.
    const std::vector<std::vector<int>> open{{2}, {4}, {3}, {5}, {1}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}};
    for (int weekday = 1; weekday <= 7; ++weekday) {
        std::vector<int> opened;
        for (int realm = 1; realm <= 5; ++realm) {
            if (isRealmOpen(days[realm - 1], weekday)) opened.push_back(realm);
        }
        EXPECT_EQ(opened, open[weekday - 1]) << "weekday " << weekday;
    }
    // A closed realm names the last of its weekdays; the weekend names none.
    EXPECT_EQ(closedDayText(days[0]), TextId{1271});
    EXPECT_EQ(closedDayText(days[1]), TextId{1267});
    EXPECT_EQ(closedDayText(std::vector<int>{2, 4, 6}), TextId{1270});
    EXPECT_EQ(closedDayText(std::vector<int>{6, 7}), std::nullopt);
}

TEST(ChaosRules, APurchaseStartsOnlyWithPurchasesLeftAndFreeChallengesSpent) {
    using enum ChaosPurchaseRefusal;
    struct Case {
        ChaosCounts counts;
        ChaosPurchaseRefusal refusal;
    };
    const Case cases[] = {
        {{.free = 3, .bought = 2, .freeAllowance = 3, .buyAllowance = 2}, NoPurchasesLeft},  // before the full free
        {{.free = 0, .bought = 2, .freeAllowance = 3, .buyAllowance = 2}, NoPurchasesLeft},
        {{.free = 3, .bought = 0, .freeAllowance = 3, .buyAllowance = 2}, FreeChallengesFull},
        {{.free = 2, .bought = 1, .freeAllowance = 3, .buyAllowance = 2}, None},
        {{.free = 0, .bought = 0, .freeAllowance = 0, .buyAllowance = 0}, NoPurchasesLeft},  // no VIP rows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkChaosPurchase(c.counts), c.refusal)
            << c.counts.free << " free of " << c.counts.freeAllowance << ", " << c.counts.bought << " bought of "
            << c.counts.buyAllowance;
    }
    EXPECT_EQ((ChaosCounts{.free = 2, .bought = 3}.atHand()), 5);
}

TEST(ChaosRules, ALevelIsClearedNextOrLockedAndTheSweepOfAllSplitsAtTen) {
    using enum ChaosLevelState;
    EXPECT_EQ(chaosLevelState(1, 0), Next);
    EXPECT_EQ(chaosLevelState(2, 0), Locked);
    EXPECT_EQ(chaosLevelState(10, 10), Cleared);
    EXPECT_EQ(chaosLevelState(4, 3), Next);
    EXPECT_EQ(chaosLevelState(3, 3), Cleared);
    EXPECT_EQ(sweepAllSplit(13), (SweepAllSplit{13, 10, 3}));
    EXPECT_EQ(sweepAllSplit(7), (SweepAllSplit{7, 7, 0}));
    EXPECT_EQ(sweepAllSplit(0), (SweepAllSplit{0, 0, 0}));
}

}  // namespace
}  // namespace tarn::test
