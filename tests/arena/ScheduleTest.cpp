// The arena week's calendar: the cup's phases minute by minute over a whole week in two time zones, the seconds
// around each of its bounds, the section deadlines, and the cross-server weekend at each of its bounds.
#include <gtest/gtest.h>

#include "arena/rules/CupSchedule.h"

namespace tarn::test {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

/// Monday 3 March 2025, 13:45:10 in UTC.
constexpr int64_t kSomeMonday = 1741009510;

struct Zone {
    const char* name;
    int offset;
};
constexpr Zone kZones[] = {{"UTC+8", 8 * 3600}, {"UTC-5", -5 * 3600}};

/// The phase over the week as the calendar reads, one interval a line: from (day, time) on.
struct From {
    int64_t day;
    int64_t hour;
    int64_t minute;
    CupPhase phase;
};
constexpr From kWeek[] = {
    {-1, 0, 0, CupPhase::BeforeFirstEvening}, {2, 21, 5, CupPhase::FirstEveningDue},
    {2, 22, 0, CupPhase::AfterFirstEvening},  {3, 0, 0, CupPhase::BetweenEvenings},
    {5, 21, 6, CupPhase::SecondEveningDue},  // the second evening begins just after 21:05:00
    {5, 22, 0, CupPhase::AfterSecondEvening}, {6, 0, 0, CupPhase::Over},
};

CupPhase expectedAt(int64_t sinceDayZero) {
    CupPhase phase = kWeek[0].phase;
    for (const From& from : kWeek) {
        if (sinceDayZero >= from.day * kDay + from.hour * kHour + from.minute * 60) phase = from.phase;
    }
    return phase;
}

TEST(CupSchedule, ASeasonStartsAtTheLocalMidnightOfItsDayInEitherZone) {
    for (const Zone& zone : kZones) {
        const SteppedClock clock{kSomeMonday, zone.offset};
        const int64_t midnight = startOfLocalDay(kSomeMonday, clock);
        EXPECT_EQ((midnight + zone.offset) % kDay, 0) << zone.name;
        EXPECT_LE(midnight, kSomeMonday) << zone.name;
        EXPECT_GT(midnight + kDay, kSomeMonday) << zone.name;
        EXPECT_EQ(startOfLocalDay(midnight, clock), midnight) << zone.name;  // moving twice changes nothing
        EXPECT_EQ(startOfLocalDay(midnight - 1, clock), midnight - kDay) << zone.name;
    }
    // 13:45:10 in UTC is 21:45:10 in UTC+8 and 08:45:10 in UTC-5, all on the same Monday.
    EXPECT_EQ(kSomeMonday - startOfLocalDay(kSomeMonday, SteppedClock{0, 8 * 3600}), 21 * kHour + 45 * 60 + 10);
    EXPECT_EQ(kSomeMonday - startOfLocalDay(kSomeMonday, SteppedClock{0, -5 * 3600}), 8 * kHour + 45 * 60 + 10);
}

TEST(CupSchedule, EveryMinuteOfTheWeekHasItsPhaseInBothZones) {
    for (const Zone& zone : kZones) {
        const SteppedClock clock{kSomeMonday, zone.offset};
        const int64_t dayZero = startOfLocalDay(kSomeMonday, clock);
        for (int64_t minute = -24 * 60; minute <= 8 * 24 * 60; ++minute) {
            const int64_t now = dayZero + minute * 60;
            ASSERT_EQ(localCupPhase(0, 0, now, dayZero), expectedAt(now - dayZero))
                << zone.name << " minute " << minute;
            // An evening runs only while the reply gives both its start and a stage.
            ASSERT_EQ(localCupPhase(now, 2, now, dayZero), CupPhase::EveningRunning);
            ASSERT_EQ(localCupPhase(now, 0, now, dayZero), expectedAt(now - dayZero));
            ASSERT_EQ(localCupPhase(0, 2, now, dayZero), expectedAt(now - dayZero));
        }
    }
}

TEST(CupSchedule, TheSecondsAroundEachBoundTakeTheirPhase) {
    const std::pair<int64_t, CupPhase> cases[] = {
        {-1, CupPhase::BeforeFirstEvening},
        {248699, CupPhase::BeforeFirstEvening},
        {248700, CupPhase::FirstEveningDue},
        {251999, CupPhase::FirstEveningDue},
        {252000, CupPhase::AfterFirstEvening},
        {259199, CupPhase::AfterFirstEvening},
        {259200, CupPhase::BetweenEvenings},
        {507900, CupPhase::BetweenEvenings},
        {507901, CupPhase::SecondEveningDue},
        {511199, CupPhase::SecondEveningDue},
        {511200, CupPhase::AfterSecondEvening},
        {511201, CupPhase::AfterSecondEvening},
        {518399, CupPhase::AfterSecondEvening},
        {518400, CupPhase::Over},
        {7 * kDay, CupPhase::Over},
    };
    for (const auto& [since, phase] : cases) EXPECT_EQ(phaseOfWeek(since), phase) << since;
}

TEST(CupSchedule, TheRequestsAfterAnInitFollowThePhase) {
    using Stages = std::vector<uint32_t>;
    EXPECT_EQ(localStagesAfterInit(CupPhase::BetweenEvenings, 0), (Stages{1, 2, 3}));
    EXPECT_EQ(localStagesAfterInit(CupPhase::AfterFirstEvening, 0), (Stages{1, 2, 3}));
    EXPECT_EQ(localStagesAfterInit(CupPhase::AfterSecondEvening, 0), (Stages{1, 2, 3}));
    EXPECT_EQ(localStagesAfterInit(CupPhase::EveningRunning, 2), (Stages{1, 2}));
    EXPECT_EQ(localStagesAfterInit(CupPhase::EveningRunning, 9), (Stages{1, 2, 3}));
    for (const CupPhase quiet :
         {CupPhase::Over, CupPhase::BeforeFirstEvening, CupPhase::FirstEveningDue, CupPhase::SecondEveningDue}) {
        EXPECT_TRUE(localStagesAfterInit(quiet, 1).empty()) << static_cast<int>(quiet);
        EXPECT_FALSE(localAsksGuessAfterInit(quiet)) << static_cast<int>(quiet);
    }
    EXPECT_TRUE(localAsksGuessAfterInit(CupPhase::BetweenEvenings));
    EXPECT_FALSE(localAsksGuessAfterInit(CupPhase::EveningRunning));
    EXPECT_EQ(crossServerCupPhase(0), CupPhase::BeforeFirstEvening);
    EXPECT_EQ(crossServerCupPhase(1741009510), CupPhase::EveningRunning);
}

TEST(CupSchedule, EachSectionEndsByItsRowFromTheMomentOfTheMessage) {
    const SectionDeadlines ends = deadlinesFrom({30, 90, 180}, 1000);
    EXPECT_EQ(ends.of(1), 1030);
    EXPECT_EQ(ends.of(2), 1090);
    EXPECT_EQ(ends.of(3), 1180);
    EXPECT_EQ(ends.of(0), 0);
    EXPECT_EQ(ends.of(4), 0);
}

TEST(CupSchedule, TheCrossServerWeekendOpensOnSundayAtNoonAndReachesIntoMonday) {
    for (const Zone& zone : kZones) {
        const SteppedClock clock{kSomeMonday, zone.offset};
        // The Sunday before the Monday of kSomeMonday, at local midnight.
        const int64_t sunday = startOfLocalDay(kSomeMonday, clock) - kDay;
        ASSERT_EQ(localWeekday(sunday, clock), 0) << zone.name;
        const int64_t saturday = sunday - kDay;
        struct Case {
            int64_t now;
            int64_t start;
            int64_t end;
            bool running;
        };
        const Case cases[] = {
            // Monday to Saturday: Saturday 12:00 to Sunday 13:00 of the coming weekend, never running.
            {saturday - 5 * kDay, saturday + 12 * kHour, sunday + 13 * kHour, false},
            {saturday + 12 * kHour - 1, saturday + 12 * kHour, sunday + 13 * kHour, false},
            {saturday + 12 * kHour + 30 * 60, saturday + 12 * kHour, sunday + 13 * kHour, false},
            {saturday + kDay - 1, saturday + 12 * kHour, sunday + 13 * kHour, false},
            // Sunday: from noon to Monday 13:00.
            {sunday, sunday + 12 * kHour, sunday + 37 * kHour, false},
            {sunday + 12 * kHour - 60, sunday + 12 * kHour, sunday + 37 * kHour, false},
            {sunday + 12 * kHour - 1, sunday + 12 * kHour, sunday + 37 * kHour, false},
            {sunday + 12 * kHour, sunday + 12 * kHour, sunday + 37 * kHour, true},
            {sunday + kDay - 1, sunday + 12 * kHour, sunday + 37 * kHour, true},
            // Monday counts towards the next weekend.
            {sunday + kDay, sunday + 6 * kDay + 12 * kHour, sunday + 7 * kDay + 13 * kHour, false},
            {sunday + kDay + 12 * kHour, sunday + 6 * kDay + 12 * kHour, sunday + 7 * kDay + 13 * kHour, false},
        };
        for (const Case& entry : cases) {
            const CupWindow window = crossServerWindow(entry.now, clock);
            EXPECT_EQ(window.start, entry.start) << zone.name << " at " << entry.now - sunday;
            EXPECT_EQ(window.end, entry.end) << zone.name << " at " << entry.now - sunday;
            EXPECT_EQ(window.running, entry.running) << zone.name << " at " << entry.now - sunday;
        }
        // On Sunday at 11:59 the window ends in 25 hours and one minute.
        EXPECT_EQ(crossServerWindow(sunday + 12 * kHour - 60, clock).end - (sunday + 12 * kHour - 60), 25 * kHour + 60);
    }
}

}  // namespace
}  // namespace tarn::test
