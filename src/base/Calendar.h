// Dates and times of day in the time zone of Clock::current().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;    ///< 0 is Sunday, 6 Saturday
    int dayOfYear = 0;  ///< 1 is 1 January
};

/// A moment outside the years 1 to 9999 counts as the nearest one inside.
LocalTime localTime(int64_t epochSeconds);
/// Now, by the device's clock.
LocalTime localTime();
/// Fields out of range roll over: hour 24 is the next midnight. `weekday` and `dayOfYear` are not read.
int64_t toTimestamp(const LocalTime& time);

/// Local time in a strftime format, such as "%Y/%m/%d %H:%M". Knows %Y %y %m %d %H %M %S %j %w %X and %%; all else
/// stands for itself.
std::string formatTime(std::string_view format, int64_t epochSeconds);

/// The one way that every log, record and list writes a day and a moment, so that two screens never date one event
/// differently: "2026-03-07" and "2026-03-07 09:05".
std::string formatDay(const LocalTime& time);
std::string formatDay(int64_t epochSeconds);
std::string formatMoment(const LocalTime& time);
std::string formatMoment(int64_t epochSeconds);
/// A day within a season or schedule, where the year goes without saying: "03.07".
std::string formatMonthDay(int64_t epochSeconds);

/// The moment of a time of day: today by the device's clock, unless parts of the date are given.
int64_t g_getAppointTimestamp(int second, int minute, int hour, std::optional<int> day = {},
                              std::optional<int> month = {}, std::optional<int> year = {});

}  // namespace tarn
