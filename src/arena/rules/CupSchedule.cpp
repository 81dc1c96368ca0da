/*
 * Works out where the arena week stands by plain arithmetic on seconds. startOfLocalDay and
 * localWeekday shift a moment by the clock's offset, and crossServerWindow builds on both. In
 * localCupPhase a running evening from the reply outranks the calendar of phaseOfWeek; the
 * resulting phase then selects what is asked for after an init reply.
 */
#include "arena/rules/CupSchedule.h"

#include <algorithm>

namespace tarn {
namespace {

// The % operator keeps the sign of the value, so -1 by 86400 would give -1; here it gives 86399.
// The divisor must be positive.
int64_t floorMod(int64_t value, int64_t divisor) {
    const int64_t rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

}  // namespace

int64_t startOfLocalDay(int64_t moment, const Clock& clock) {
    // The remainder is taken in local time but subtracted from the unshifted moment: 90000 at an
    // offset of 3600 leaves 7200, giving 82800, which is local midnight.
    return moment - floorMod(moment + clock.utcOffset(moment), cupweek::kDay);
}

int localWeekday(int64_t moment, const Clock& clock) {
    const int64_t local = moment + clock.utcOffset(moment);
    const int64_t days = (local - floorMod(local, cupweek::kDay)) / cupweek::kDay;
    return static_cast<int>(floorMod(days + 4, 7));  // 1 January 1970 was a Thursday
}

CupPhase phaseOfWeek(int64_t d) {
    using namespace cupweek;
    if (d < kFirstEvening) return CupPhase::BeforeFirstEvening;
    if (d < kFirstEveningEnd) return CupPhase::FirstEveningDue;
    // Has to precede the next test, whose range contains this one.
    if (d > kSecondEvening && d < kSecondEveningEnd) return CupPhase::SecondEveningDue;
    if (d >= 3 * kDay && d < kSecondEveningEnd) return CupPhase::BetweenEvenings;
    if (d < 3 * kDay) return CupPhase::AfterFirstEvening;
    if (d < 6 * kDay) return CupPhase::AfterSecondEvening;
    return CupPhase::Over;
}

CupPhase localCupPhase(uint32_t startTime, uint32_t stage, int64_t deviceNow, int64_t dayZero) {
    if (startTime != 0 && stage != 0) return CupPhase::EveningRunning;
    return phaseOfWeek(deviceNow - dayZero);
}

CupPhase crossServerCupPhase(uint32_t startTime) {
    return startTime == 0 ? CupPhase::BeforeFirstEvening : CupPhase::EveningRunning;
}

std::vector<uint32_t> localStagesAfterInit(CupPhase phase, uint32_t stage) {
    switch (phase) {
        case CupPhase::BetweenEvenings:
        case CupPhase::AfterFirstEvening:
        case CupPhase::AfterSecondEvening: return {1, 2, 3};
        case CupPhase::EveningRunning: {
            std::vector<uint32_t> stages;
            // Stage 2 asks for 1 and 2; a stage beyond kStages stops at 3.
            for (uint32_t each = 1; each <= std::min(stage, kStages); ++each) stages.push_back(each);
            return stages;
        }
        default: return {};
    }
}

bool localAsksGuessAfterInit(CupPhase phase) {
    return phase == CupPhase::BetweenEvenings || phase == CupPhase::AfterFirstEvening ||
           phase == CupPhase::AfterSecondEvening;
}

int64_t SectionDeadlines::of(uint32_t section) const {
    switch (section) {
        case 1: return ready;
        case 2: return guess;
        case 3: return battle;
        default: return 0;
    }
}

SectionDeadlines deadlinesFrom(const SectionEnds& ends, int64_t now) {
    return {now + ends.preparation, now + ends.betting, now + ends.battle};
}

CupWindow crossServerWindow(int64_t now, const Clock& clock) {
    constexpr int64_t kHour = 3600;
    const int64_t midnight = startOfLocalDay(now, clock);
    const int weekday = localWeekday(now, clock);
    if (weekday == 0) {
        // 37 hours after Sunday's midnight is Monday 13:00.
        const CupWindow window{midnight + 12 * kHour, midnight + 37 * kHour};
        return {window.start, window.end, window.start <= now && now <= window.end};
    }
    // On a Wednesday (3) this is 4: the window starts 3 days on at 12:00, a Saturday, and ends 4
    // days on at 13:00.
    const int64_t daysToSunday = 7 - weekday;
    return {midnight + 12 * kHour + (daysToSunday - 1) * cupweek::kDay,
            midnight + 13 * kHour + daysToSunday * cupweek::kDay, false};
}

}  // namespace tarn
