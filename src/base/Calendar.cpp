/*
 * Converts between epoch seconds and local calendar fields, and writes the fields out by a format.
 * Both directions take the zone's offset from Clock::current() through offsetAt: localTime adds it
 * to a moment, and toTimestamp takes it off again. formatTime, given a moment, goes through
 * localTime first, and g_getAppointTimestamp fills the missing parts of a date from today before
 * it calls toTimestamp.
 */
#include "base/Calendar.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "base/Clock.h"

namespace tarn {
namespace {

namespace chrono = std::chrono;

// Both limits lie a day inside the years 1 to 9999, so that adding a zone's offset cannot carry
// the local date out of them.
constexpr int64_t kEarliest = -62'135'510'400;  // 2 January 1
constexpr int64_t kLatest = 253'402'128'000;    // 30 December 9999

// Clamps for itself because toTimestamp asks about moments that no one has limited yet.
int64_t offsetAt(int64_t epochSeconds) {
    return Clock::current().utcOffset(std::clamp(epochSeconds, kEarliest, kLatest));
}

// An unknown letter comes back with its sign, so "%q" prints as "%q". Without padding only the
// month, day and hour are known, and "%-M" stays as written.
std::string fieldText(char letter, const LocalTime& time, bool padded) {
    if (!padded) {
        switch (letter) {
            case 'm': return fmt::to_string(time.month);
            case 'd': return fmt::to_string(time.day);
            case 'H': return fmt::to_string(time.hour);
            default: return {'%', '-', letter};
        }
    }
    switch (letter) {
        case 'Y': return fmt::format("{:04}", time.year);
        case 'y': return fmt::format("{:02}", time.year % 100);
        case 'm': return fmt::format("{:02}", time.month);
        case 'd': return fmt::format("{:02}", time.day);
        case 'H': return fmt::format("{:02}", time.hour);
        case 'M': return fmt::format("{:02}", time.minute);
        case 'S': return fmt::format("{:02}", time.second);
        case 'j': return fmt::format("{:03}", time.dayOfYear);
        case 'w': return fmt::to_string(time.weekday);
        case 'X': return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
        case '%': return "%";
        default: return {'%', letter};
    }
}

}  // namespace

LocalTime localTime(int64_t epochSeconds) {
    epochSeconds = std::clamp(epochSeconds, kEarliest, kLatest);
    const chrono::sys_seconds local{chrono::seconds(epochSeconds + offsetAt(epochSeconds))};
    // floor rounds towards the past, so a moment before 1970 still gets a time of day from 0 up:
    // one second before the epoch is 23:59:59 of the day before.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(local);
    const chrono::year_month_day date(midnight);
    // The time of day is divided down from here: 50829 seconds are 14 hours with 429 over, which
    // are 7 minutes and 9 seconds.
    const auto seconds = static_cast<int>((local - midnight).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / kSecondsPerHour,
            .minute = seconds % kSecondsPerHour / kSecondsPerMinute,
            .second = seconds % kSecondsPerMinute,
            .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding()),
            .dayOfYear = static_cast<int>((midnight - chrono::sys_days(date.year() / 1 / 1)).count()) + 1};
}

LocalTime localTime() {
    return localTime(Clock::current().nowSeconds());
}

int64_t toTimestamp(const LocalTime& time) {
    // Months are counted from year 0, so that a month out of range rolls into another year: month
    // 13 of 2024 gives 24300, which is January 2025. The clamp holds the result to years 1 to
    // 9999.
    const int64_t months = std::clamp<int64_t>(int64_t{time.year} * 12 + time.month - 1, 12, 9999 * 12 + 11);
    const chrono::sys_days firstOfMonth(chrono::year(static_cast<int>(months / 12)) /
                                        static_cast<int>(months % 12 + 1) / 1);
    // The day is added as a plain count, so day 0 is the last day of the month before.
    const int64_t days = firstOfMonth.time_since_epoch().count() + time.day - 1;
    const int64_t local = days * kSecondsPerDay + int64_t{time.hour} * kSecondsPerHour +
                          int64_t{time.minute} * kSecondsPerMinute + time.second;
    // The offset depends on the moment being sought; a second look settles it near a change to or from summer time.
    return local - offsetAt(local - offsetAt(local));
}

std::string formatTime(std::string_view format, const LocalTime& time) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        // The form with "-" needs a letter after it. A "%-" that ends the format falls to the next
        // branch and is written as it stands, and a lone "%" at the end is copied by the last one.
        if (format[i] == '%' && i + 2 < format.size() && format[i + 1] == '-') {
            text += fieldText(format[i + 2], time, false);
            i += 2;
        } else if (format[i] == '%' && i + 1 < format.size()) {
            text += fieldText(format[++i], time, true);
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string formatTime(std::string_view format, int64_t epochSeconds) {
    return formatTime(format, localTime(epochSeconds));
}

int64_t g_getAppointTimestamp(int second, int minute, int hour, std::optional<int> day, std::optional<int> month,
                              std::optional<int> year) {
    // Read once, so that the parts filled in all belong to the same day even when midnight passes
    // during the call.
    const LocalTime today = localTime();
    return toTimestamp(
        {year.value_or(today.year), month.value_or(today.month), day.value_or(today.day), hour, minute, second});
}

}  // namespace tarn
