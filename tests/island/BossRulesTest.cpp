// The dimension boss's rules as tables of cases: its window by the device's weekday and hour at the opening and closing
// hours, the day after one that closed, the tier bar and the tier passed, and how a damage is written.
#include <gmock/gmock.h>

#include "island/boss/BossRules.h"

namespace tarn::test {
namespace {

constexpr int64_t kTuesday2024_01_02 = 1704153600;  // 00:00 UTC
constexpr int kHour = 3600;
constexpr int64_t kDay = 86400;

TEST(BossRules, TheWindowOpensOnTuesdaysThursdaysAndSaturdaysFromEightToTen) {
    struct Case {
        int64_t day;  ///< days after Tuesday
        int64_t seconds;
        bool open;
        std::optional<TextId> next;
    };
    constexpr int64_t kBeforeEight = 7 * kHour + 59 * 60;
    const Case cases[] = {
        {0, kBeforeEight, false, TextId{1333}},  // Tuesday 07:59
        {0, 8 * kHour, true, std::nullopt},      // Tuesday 08:00
        {0, 21 * kHour + 3599, true, std::nullopt},
        {0, 22 * kHour, false, TextId{1335}},  // Tuesday 22:00: Thursday next
        {1, 12 * kHour, false, TextId{1335}},  // Wednesday
        {2, kBeforeEight, false, TextId{1335}},
        {2, 23 * kHour, false, TextId{1337}},
        {3, 12 * kHour, false, TextId{1337}},  // Friday
        {4, 9 * kHour, true, std::nullopt},    // Saturday
        {4, 23 * kHour, false, TextId{1333}},  // Saturday 23:00: Tuesday next
        {5, 12 * kHour, false, TextId{1333}},  // Sunday
        {6, 12 * kHour, false, TextId{1333}},  // Monday
    };
    for (const int offset : {0, 8 * kHour, -5 * kHour}) {
        for (const Case& c : cases) {
            // The device's local time is what counts, in any zone.
            const int64_t now = kTuesday2024_01_02 + c.day * kDay + c.seconds - offset;
            const BossWindow window = bossWindowAt(now, offset, 8, 22);
            EXPECT_EQ(window.open(), c.open) << "day " << c.day << " at " << c.seconds << ", zone " << offset;
            EXPECT_EQ(window.nextDay, c.next) << "day " << c.day << " at " << c.seconds << ", zone " << offset;
            if (c.open) EXPECT_EQ(*window.endsAt, kTuesday2024_01_02 + c.day * kDay + 21 * kHour + 3599 - offset);
        }
    }
    // A screen left open names the next day from the day it opened on.
    EXPECT_EQ(bossDayAfter(4), TextId{1337});
    EXPECT_EQ(bossDayAfter(2), TextId{1335});
    EXPECT_EQ(bossDayAfter(6), TextId{1333});
    // Other hours move the window but not its end.
    EXPECT_TRUE(bossWindowAt(kTuesday2024_01_02 + 6 * kHour, 0, 6, 23).open());
    EXPECT_EQ(*bossWindowAt(kTuesday2024_01_02 + 22 * kHour + 30 * 60, 0, 6, 23).endsAt,
              kTuesday2024_01_02 + 21 * kHour + 3599);
}

TEST(BossRules, TheBarStandsAgainstTheNextTierAndTheListMarksTheHighestPassed) {
    const std::vector<int64_t> tiers{100'000'000,   200'000'000,   300'000'000,   500'000'000,  700'000'000,
                                     1'000'000'000, 1'300'000'000, 1'800'000'000, 2'300'000'000};
    struct Case {
        int64_t total;
        std::string label;
        double percent;
        std::optional<size_t> passedRow;  ///< from the top, where tier 23 stands
    };
    const Case cases[] = {
        {0, "0/100000000", 0, std::nullopt},
        {250'000'000, "250000000/300000000", 250.0 / 3, 7},
        {1'000'000'000, "1000000000/1300000000", 1000.0 / 13, 4},  // reached for the bar, not passed for the list
        {1'000'000'001, "1000000001/1300000000", 1000000001.0 / 13000000, 3},
        {2'300'000'000, "2300000000/2300000000", 100, 1},
        {5'000'000'000, "5000000000/2300000000", 100, 0},  // past 2^31 and every tier
    };
    for (const Case& c : cases) {
        const TierBar bar = tierBarOf(c.total, tiers);
        EXPECT_EQ(bar.label(), c.label);
        EXPECT_NEAR(bar.percent, c.percent, 1e-6) << c.total;
        EXPECT_EQ(passedTierRow(c.total, tiers), c.passedRow) << c.total;
    }
}

TEST(BossRules, ADamageIsWholeUpToTenThousandThenInTensOfThousands) {
    EXPECT_EQ(damageText(0), "0");
    EXPECT_EQ(damageText(9999), "9999");
    EXPECT_EQ(damageText(10000), "1w");
    EXPECT_EQ(damageText(123456), "12w");
    EXPECT_EQ(damageText(5'000'000'000), "500000w");
}

}  // namespace
}  // namespace tarn::test
