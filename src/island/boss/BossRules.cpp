/*
 * Pure calculations for the dimension boss: they take the time, the hours and the thresholds as
 * arguments and keep no state, so the same input gives the same answer. bossWindowAt decides
 * whether the boss is open and until when, or else which day to announce; bossDayAfter gives that
 * day once an open window has run out. The others turn damage totals into a bar, a row of the tier
 * list and a short text.
 */
#include "island/boss/BossRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Calendar.h"

namespace tarn {
namespace {
constexpr TextId kTuesday{1333};
constexpr TextId kThursday{1335};
constexpr TextId kSaturday{1337};
constexpr int kEndHour = 21;
constexpr int kEndMinute = 59;
constexpr int kEndSecond = 59;
constexpr int64_t kTenThousand = 10000;

bool isBossDay(int weekday) {
    return weekday == 2 || weekday == 4 || weekday == 6;
}
}  // namespace

BossWindow bossWindowAt(int64_t now, int utcOffsetSeconds, int openingHour, int closingHour) {
    // Counted from the offset given rather than by the device's calendar, so that a test names the zone.
    const int64_t local = now + utcOffsetSeconds;
    // Division in C++ rounds towards zero, so negative times are shifted to round down: local -1
    // gives day -1, not day 0. The hour below then stays within 0 to 23.
    const int64_t days = local >= 0 ? local / kSecondsPerDay : (local - kSecondsPerDay + 1) / kSecondsPerDay;
    const int weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday; 0 is Sunday
    const int hour = static_cast<int>((local - days * kSecondsPerDay) / kSecondsPerHour);
    if (isBossDay(weekday) && hour >= openingHour && hour < closingHour) {
        // Built in local time, then the offset is taken off to get back to the scale of now. On
        // day 5, a Tuesday, with an offset of 28800, it is 432000 + 79199 - 28800 = 482399.
        const int64_t end = days * kSecondsPerDay + kEndHour * kSecondsPerHour + kEndMinute * kSecondsPerMinute +
                            kEndSecond - utcOffsetSeconds;
        return {.endsAt = end, .weekday = weekday};
    }
    const auto next = [&]() -> TextId {
        switch (weekday) {
            // Reached only while closed, so on a boss day an hour not before the opening is past
            // the closing, and the next boss day is named.
            case 2: return hour < openingHour ? kTuesday : kThursday;
            case 3: return kThursday;
            case 4: return hour < openingHour ? kThursday : kSaturday;
            case 5: return kSaturday;
            case 6: return hour < openingHour ? kSaturday : kTuesday;
            default: return kTuesday;  // Sunday and Monday
        }
    };
    return {.nextDay = next(), .weekday = weekday};
}

TextId bossDayAfter(int weekday) {
    if (weekday == 2) return kThursday;
    if (weekday == 4) return kSaturday;
    return kTuesday;
}

std::string TierBar::label() const {
    return fmt::format("{}/{}", total, threshold);
}

TierBar tierBarOf(int64_t total, std::span<const int64_t> thresholds) {
    for (const int64_t threshold : thresholds) {
        // The first threshold above the total is the goal. With 100 and 200, a total of 150 gives
        // "150/200" at 75 percent, and a total of exactly 100 already counts towards 200. The
        // thresholds must rise for this to be the nearest one.
        if (threshold > total) {
            return {total, threshold,
                    std::min(100.0, static_cast<double>(total) / static_cast<double>(threshold) * 100)};
        }
    }
    return {total, thresholds.empty() ? 0 : thresholds.back(), 100};
}

std::optional<size_t> passedTierRow(int64_t total, std::span<const int64_t> thresholds) {
    for (size_t row = 0; row < thresholds.size(); ++row) {
        // Reads the thresholds from the end, because row 0 shows the highest. With 100, 200 and
        // 300 and a total of 250, row 0 fails at 300 and row 1 passes at 200.
        if (thresholds[thresholds.size() - 1 - row] < total) return row;
    }
    return std::nullopt;
}

std::string damageText(int64_t damage) {
    if (damage < kTenThousand) return std::to_string(damage);
    // Whole division drops the rest: 12345 is written as "1w" and 19999 as well.
    return fmt::format("{}w", damage / kTenThousand);
}

}  // namespace tarn
