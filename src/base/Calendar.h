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

/// Local time in a strftime format, such as "%Y/%m/%d %H:%M". Knows %Y %y %m %d %H %M %S %j %w %X and %%, and %-m
/// %-d %-H for the month, day and hour without a leading zero; all else stands for itself.
std::string formatTime(std::string_view format, int64_t epochSeconds);
std::string formatTime(std::string_view format, const LocalTime& time);

/// The forms in which the screens write a moment. Each screen keeps the form that its players know it by, so one
/// moment reads differently on two screens; for 5 March 2024 at 14:07:09:
namespace dateform {
/// Fight logs and records (the arena's, the martial arena's, the temple's), achievers and the forge's log, with the
/// seconds after a blank: "2024-03-05 14:07 09".
inline constexpr std::string_view kRecord = "%Y-%m-%d %H:%M %S";
/// A tower floor's latest clear: "2024-3-5 14:07:09".
inline constexpr std::string_view kTowerClear = "%Y-%-m-%-d %H:%M:%S";
/// The guild war's logs, the hour unpadded too: "2024-3-5 14:07:09", and 9:05 as "9:05:07".
inline constexpr std::string_view kWarLog = "%Y-%-m-%-d %-H:%M:%S";
/// A red envelope's grabs: "2024/3/5 14:07:09".
inline constexpr std::string_view kEnvelopeGrab = "%Y/%-m/%-d %-H:%M:%S";
/// A battle report: "03-05 14:07".
inline constexpr std::string_view kReport = "%m-%d %H:%M";
/// A chat message: "[03-05 14:07]".
inline constexpr std::string_view kChat = "[%m-%d %H:%M]";
/// The day of a mail, or that a friend or a member was last seen: "2024-3-5".
inline constexpr std::string_view kPlainDay = "%Y-%-m-%-d";
/// The day over a guild log's entries: "2024-03-05".
inline constexpr std::string_view kLogDay = "%Y-%m-%d";
/// The server's opening, in the refusal before it: "2024/03/05 14:07".
inline constexpr std::string_view kOpening = "%Y/%m/%d %H:%M";
/// A day within a season or schedule, where the year goes without saying: "03.05".
inline constexpr std::string_view kSeasonDay = "%m.%d";
/// The cup's evening in its title, with a blank on either side: " 03-05 ".
inline constexpr std::string_view kCupDay = " %m-%d ";
}  // namespace dateform

/// The moment of a time of day: today by the device's clock, unless parts of the date are given.
int64_t g_getAppointTimestamp(int second, int minute, int hour, std::optional<int> day = {},
                              std::optional<int> month = {}, std::optional<int> year = {});

}  // namespace tarn
