#include <gtest/gtest.h>

#include "base/Calendar.h"
#include "base/Clock.h"

namespace tarn {
namespace {

TEST(Calendar, FormatsInTheZoneOfTheClock) {
    const SteppedClock east;
    EXPECT_EQ(formatTime("%Y/%m/%d %H:%M:%S %j %w %q%%%", 1700000000), "2023/11/15 06:13:20 319 3 %q%%");
    EXPECT_EQ(formatTime("%Y", INT64_MAX), "9999");
    const SteppedClock west(0, -5 * kSecondsPerHour);
    EXPECT_EQ(formatTime("%y-%m-%d %X", 0), "69-12-31 19:00:00");
}

// Every dated row of every screen writes its day and moment in this one form, padded, in the clock's zone.
TEST(Calendar, WritesDaysAndMomentsInOneForm) {
    const SteppedClock west(0, -5 * kSecondsPerHour);
    EXPECT_EQ(formatDay(0), "1969-12-31");
    EXPECT_EQ(formatMoment(0), "1969-12-31 19:00");
    EXPECT_EQ(formatMoment({.year = 2026, .month = 3, .day = 7, .hour = 9, .minute = 5, .second = 59}),
              "2026-03-07 09:05");
    EXPECT_EQ(formatMonthDay(0), "12.31");
}

TEST(Calendar, AppointedTimesRollOver) {
    const SteppedClock clock;
    EXPECT_EQ(g_getAppointTimestamp(59, 59, 23), clock.nowSeconds() + 12 * kSecondsPerHour - 1);
    EXPECT_EQ(formatTime("%Y/%m/%d %X", g_getAppointTimestamp(0, 0, 24, 28, 2, 2024)), "2024/02/29 00:00:00");
    EXPECT_EQ(formatTime("%Y/%m/%d", g_getAppointTimestamp(0, 0, 0, 0, 13)), "2025/12/31");
}

TEST(Calendar, FindsTimesOnBothSidesOfAChangeToSummerTime) {
    static constexpr int64_t kChange = 1743296400;  // 30 March 2025, 01:00 UTC
    struct : Clock {
        double now() const override { return kChange; }
        double steady() const override { return 0; }
        int utcOffset(int64_t at) const override { return at < kChange ? 3600 : 7200; }
    } clock;
    EXPECT_EQ(g_getAppointTimestamp(0, 30, 1), kChange - 1800);
    EXPECT_EQ(g_getAppointTimestamp(0, 30, 3), kChange + 1800);
}

}  // namespace
}  // namespace tarn
