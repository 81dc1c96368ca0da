/*
 * Sorts the time since a player left into display kinds, from the shortest span up, so each test
 * relies on the earlier ones having failed.
 */
#include "data/rules/LastSeen.h"

namespace tarn {

LastSeen lastSeen(int64_t offtime, int64_t now) {
    using Shown = LastSeen::Shown;
    constexpr int64_t kMinute = 60;
    constexpr int64_t kHour = 3600;
    constexpr int64_t kDay = 86400;
    if (offtime == 0) return {Shown::Online};
    const int64_t away = now - offtime;
    if (away < 5 * kMinute) return {Shown::JustNow};
    if (away < kHour) return {Shown::Minutes, away / kMinute};
    // Rounded down: 7199 seconds away shows 1 hour.
    if (away < kDay) return {Shown::Hours, away / kHour};
    if (away < 3 * kDay) return {Shown::Days, away / kDay};
    return {Shown::Date};
}

}  // namespace tarn
