/*
 * Derives server time from the device clock plus a stored offset, and builds countdown texts and
 * the server's day number on it. A change of the offset shows in the next call, since no result is
 * kept.
 */
#include "cache/ServerClock.h"

#include <iterator>

#include <fmt/format.h>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "data/Texts.h"

namespace tarn {
namespace {
constexpr TextId kDays{403};
constexpr TextId kHours{404};
constexpr TextId kMinutes{405};
constexpr TextId kSeconds{406};

void appendAmount(std::string& out, int64_t count, TextId unit) {
    fmt::format_to(std::back_inserter(out), "{}", count);
    out += g_getStrById(unit);
}
}  // namespace

int64_t g_server_time() {
    return Clock::current().nowSeconds() + ServerClock::current().g_sub_time;
}

std::string g_getTimeLoadString(int64_t endTime, TimeLeft form) {
    std::string text;
    appendTimeLoadString(text, endTime, form);
    return text;
}

void appendTimeLoadString(std::string& out, int64_t endTime, TimeLeft form) {
    const int64_t left = endTime - g_server_time();
    // Each remainder strips the larger units: 93784 seconds left give 1 day, 2 hours, 3 minutes
    // and 4 seconds. `Full` writes the first three, `DaysAndHours` the first two.
    const int64_t days = left / kSecondsPerDay;
    const int64_t hours = left % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = left % kSecondsPerHour / kSecondsPerMinute;
    const int64_t seconds = left % kSecondsPerMinute;
    if (left >= kSecondsPerDay) {
        appendAmount(out, days, kDays);
        appendAmount(out, hours, kHours);
        if (form == TimeLeft::Full) appendAmount(out, minutes, kMinutes);
    } else if (left >= kSecondsPerHour) {
        appendAmount(out, hours, kHours);
        appendAmount(out, minutes, kMinutes);
    } else if (left >= kSecondsPerMinute) {
        appendAmount(out, minutes, kMinutes);
        appendAmount(out, seconds, kSeconds);
    } else if (left > 0) {
        appendAmount(out, seconds, kSeconds);
    }
}

int64_t countSvrOpenday(int64_t openTime) {
    const LocalTime opening = localTime(openTime);
    // Hour 24 of the opening day is the midnight that ends it.
    const int64_t firstMidnight = g_getAppointTimestamp(0, 0, 24, opening.day, opening.month, opening.year);
    if (Clock::current().nowSeconds() < firstMidnight) return 1;
    // Rounds up: 1 second past that midnight gives day 2, as does 86400, while 86401 gives day 3.
    // The clamp keeps the result at 1 or more when the server's clock is behind the device's.
    return 1 + (std::max<int64_t>(g_server_time() - firstMidnight, 0) + kSecondsPerDay - 1) / kSecondsPerDay;
}

}  // namespace tarn
