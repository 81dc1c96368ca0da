#include "cache/ServerClock.h"

#include "base/Calendar.h"
#include "base/Clock.h"
#include "data/Texts.h"

namespace tarn {
namespace {
constexpr TextId kDays{403};
constexpr TextId kHours{404};
constexpr TextId kMinutes{405};
constexpr TextId kSeconds{406};

std::string amount(int64_t count, TextId unit) {
    return std::to_string(count).append(g_getStrById(unit));
}
}  // namespace

int64_t g_server_time() {
    return Clock::current().nowSeconds() + ServerClock::current().g_sub_time;
}

std::string g_getTimeLoadString(int64_t endTime, TimeLeft form) {
    const int64_t left = endTime - g_server_time();
    const std::string days = amount(left / kSecondsPerDay, kDays);
    const std::string hours = amount(left % kSecondsPerDay / kSecondsPerHour, kHours);
    const std::string minutes = amount(left % kSecondsPerHour / kSecondsPerMinute, kMinutes);
    const std::string seconds = amount(left % kSecondsPerMinute, kSeconds);
    if (left >= kSecondsPerDay) return form == TimeLeft::DaysAndHours ? days + hours : days + hours + minutes;
    if (left >= kSecondsPerHour) return hours + minutes;
    if (left >= kSecondsPerMinute) return minutes + seconds;
    return left > 0 ? seconds : std::string();
}

int64_t countSvrOpenday(int64_t openTime) {
    const LocalTime opening = localTime(openTime);
    const int64_t firstMidnight = g_getAppointTimestamp(0, 0, 24, opening.day, opening.month, opening.year);
    if (Clock::current().nowSeconds() < firstMidnight) return 1;
    return 1 + (std::max<int64_t>(g_server_time() - firstMidnight, 0) + kSecondsPerDay - 1) / kSecondsPerDay;
}

}  // namespace tarn
