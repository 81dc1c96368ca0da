/*
 * Checks how moments are written as text and how appointed local times become timestamps. The
 * functions under test are handed no clock: they use the one that the test has made last, so each
 * test builds its clock before calling them. That clock supplies the zone, and also the current
 * date for whatever parts an appointment leaves out.
 */
#include <gtest/gtest.h>

#include "base/Calendar.h"
#include "base/Clock.h"

namespace tarn {
namespace {

TEST(Calendar, FormatsInTheZoneOfTheClock) {
    const SteppedClock east;
    // The moment is 22:13:20 on 14 November in UTC, so the default clock stands at UTC+8. An
    // unknown letter and a lone percent sign at the end are kept as they are.
    EXPECT_EQ(formatTime("%Y/%m/%d %H:%M:%S %j %w %q%%%", 1700000000), "2023/11/15 06:13:20 319 3 %q%%");
    EXPECT_EQ(formatTime("%Y", INT64_MAX), "9999");
    const SteppedClock west(0, -5 * kSecondsPerHour);
    EXPECT_EQ(formatTime("%y-%m-%d %X", 0), "69-12-31 19:00:00");
}

// Each screen writes a moment in its own form; 5 March 2024, 14:07:09 in the clock's zone, and 09:05:07 where a form
// leaves the hour unpadded.
TEST(Calendar, EachFormWritesTheMomentAsItsScreensDo) {
    const SteppedClock west(0, -5 * kSecondsPerHour);
    const int64_t afternoon = toTimestamp({.year = 2024, .month = 3, .day = 5, .hour = 14, .minute = 7, .second = 9});
    const int64_t morning = toTimestamp({.year = 2024, .month = 3, .day = 5, .hour = 9, .minute = 5, .second = 7});
    struct Case {
        std::string_view form;
        std::string_view afternoon;
        std::string_view morning;
    };
    const Case cases[] = {
        {dateform::kRecord, "2024-03-05 14:07 09", "2024-03-05 09:05 07"},
        {dateform::kTowerClear, "2024-3-5 14:07:09", "2024-3-5 09:05:07"},
        {dateform::kWarLog, "2024-3-5 14:07:09", "2024-3-5 9:05:07"},
        {dateform::kEnvelopeGrab, "2024/3/5 14:07:09", "2024/3/5 9:05:07"},
        {dateform::kReport, "03-05 14:07", "03-05 09:05"},
        {dateform::kChat, "[03-05 14:07]", "[03-05 09:05]"},
        {dateform::kPlainDay, "2024-3-5", "2024-3-5"},
        {dateform::kLogDay, "2024-03-05", "2024-03-05"},
        {dateform::kOpening, "2024/03/05 14:07", "2024/03/05 09:05"},
        {dateform::kSeasonDay, "03.05", "03.05"},
        {dateform::kCupDay, " 03-05 ", " 03-05 "},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(formatTime(entry.form, afternoon), entry.afternoon) << entry.form;
        // The morning goes in as calendar fields and the afternoon as a timestamp, so both ways of
        // calling are covered.
        EXPECT_EQ(formatTime(entry.form, localTime(morning)), entry.morning) << entry.form;
    }
    EXPECT_EQ(formatTime("%-m/%-d %-H %-q %-", {.year = 2024, .month = 12, .day = 31, .hour = 0}), "12/31 0 %-q %-");
}

TEST(Calendar, AppointedTimesRollOver) {
    const SteppedClock clock;
    // The default clock stands at noon, so 23:59:59 is twelve hours less one second away.
    EXPECT_EQ(g_getAppointTimestamp(59, 59, 23), clock.nowSeconds() + 12 * kSecondsPerHour - 1);
    EXPECT_EQ(formatTime("%Y/%m/%d %X", g_getAppointTimestamp(0, 0, 24, 28, 2, 2024)), "2024/02/29 00:00:00");
    // Month 13 is January of the next year, and its day 0 is the last day of December.
    EXPECT_EQ(formatTime("%Y/%m/%d", g_getAppointTimestamp(0, 0, 0, 0, 13)), "2025/12/31");
}

TEST(Calendar, FindsTimesOnBothSidesOfAChangeToSummerTime) {
    static constexpr int64_t kChange = 1743296400;  // 30 March 2025, 01:00 UTC
    struct : Clock {
        double now() const override { return kChange; }
        double steady() const override { return 0; }
        int utcOffset(int64_t at) const override { return at < kChange ? 3600 : 7200; }
    } clock;
    // Local clocks jump from 02:00 to 03:00 at the change. 01:30 still has the offset of one hour
    // and 03:30 already that of two, so each lies half an hour from the change; one offset for the
    // whole day would put one of them an hour off.
    EXPECT_EQ(g_getAppointTimestamp(0, 30, 1), kChange - 1800);
    EXPECT_EQ(g_getAppointTimestamp(0, 30, 3), kChange + 1800);
}

}  // namespace
}  // namespace tarn
