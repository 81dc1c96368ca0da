/*
 * Works out the weekend window from local midnight and formats a span of seconds as a clock.
 */
#include "arena/martial/MartialWindow.h"

#include <fmt/format.h>

#include "arena/rules/CupSchedule.h"

namespace tarn {
namespace {
constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr int64_t kDay = 86400;
}  // namespace

MartialWindow martialWindow(int64_t now, const Clock& clock) {
    MartialWindow window;
    window.weekday = localWeekday(now, clock);
    window.open = window.weekday == kSaturday || window.weekday == kSunday;
    const int64_t midnight = startOfLocalDay(now, clock);
    // Counted from the day's own midnight: one day on from Sunday, two from Saturday, both
    // reaching Monday 00:00.
    window.closesAt = midnight + (window.weekday == kSunday ? kDay : 2 * kDay);
    return window;
}

std::string clockText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Hours run on past a day: 93784 seconds reads 26:03:04.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace tarn
