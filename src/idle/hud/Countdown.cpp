/*
 * Splits the seconds into units and starts the text at the largest one above zero.
 */
#include "idle/hud/Countdown.h"

#include <fmt/core.h>

namespace tarn {

std::string getLeaveTime(int64_t seconds) {
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    // 93784 seconds give 1 day, 2 hours and 3 minutes; the last 4 seconds are dropped.
    if (days > 0) return fmt::format("{}天{}时{}分", days, hours, minutes);
    if (hours > 0) return fmt::format("{}时{}分", hours, minutes);
    if (minutes > 0) return fmt::format("{}分{}秒", minutes, seconds % 60);
    return seconds > 0 ? fmt::format("{}秒", seconds) : "";
}

}  // namespace tarn
