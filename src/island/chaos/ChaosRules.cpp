/*
 * Turns a server time into a local date and weekday, and uses weekday numbers to tell whether a
 * realm is open and which text names its day. chaosDayOf finds the date by arithmetic and hands it
 * to isoWeekday for the weekday. The functions keep no state, so no order of calls is needed.
 */
#include "island/chaos/ChaosRules.h"

#include <algorithm>

#include "base/Calendar.h"

namespace tarn {
namespace {
constexpr TextId kFirstClosedDay{1267};  // Monday's; Friday's is four on
constexpr int kDaysNamed = 5;
}  // namespace

int isoWeekday(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the year's end. 1970-01-01 sums to 2481, remainder 3 by 7, so the result is 4, Thursday.
    if (month <= 2) {
        month += 12;
        --year;
    }
    const int w = (day + 2 * month + 3 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400) % 7;
    return w + 1;
}

ChaosDay chaosDayOf(int64_t serverTime, int utcOffsetSeconds) {
    // Counted here rather than by the device's calendar, so that the zone given is the one used.
    const int64_t local = serverTime + utcOffsetSeconds;
    // Rounds down before 1970 too: a local time of -1 gives day -1, where plain division would
    // give 0.
    const int64_t days = local >= 0 ? local / kSecondsPerDay : (local - kSecondsPerDay + 1) / kSecondsPerDay;
    // Days since 1970-01-01 to a civil date.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {.year = year,
            .month = month,
            .day = day,
            .weekday = isoWeekday(year, month, day),
            .endsAt = (days + 1) * kSecondsPerDay - utcOffsetSeconds};
}

bool isRealmOpen(std::span<const int> days, int weekday) {
    return std::ranges::find(days, weekday) != days.end();
}

std::optional<TextId> closedDayText(std::span<const int> days) {
    std::optional<TextId> text;
    for (const int day : days) {
        // The last match in list order wins, and 6 and 7 are passed over: {3, 6, 7} gives 1267 + 3
        // - 1 = 1269.
        if (day >= 1 && day <= kDaysNamed) text = TextId{static_cast<int>(kFirstClosedDay) + day - 1};
    }
    return text;
}

ChaosPurchaseRefusal checkChaosPurchase(const ChaosCounts& counts) {
    // Checked first, so a player with no purchases left hears of that even when the free
    // challenges are full as well.
    if (counts.purchasesLeft() <= 0) return ChaosPurchaseRefusal::NoPurchasesLeft;
    if (counts.free >= counts.freeAllowance) return ChaosPurchaseRefusal::FreeChallengesFull;
    return ChaosPurchaseRefusal::None;
}

}  // namespace tarn
