#include "home/mail/rules/MailAge.h"

namespace tarn {
namespace {
constexpr int64_t kDaysShownAsCount = 3;
/// Days before the end of its keeping from which a mail counts down.
constexpr int64_t kWarningDays = 3;

/// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
int64_t dayNumber(const LocalTime& date) {
    const int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
}  // namespace

MailAge mailAge(const LocalTime& created, const LocalTime& today, int64_t keptDays) {
    const int64_t days = dayNumber(today) - dayNumber(created);
    // A mail dated after today (the server's clock ahead of the device's time zone) counts as today's.
    if (days <= 0) return {};
    MailAge age{.shown = days > kDaysShownAsCount ? MailAge::Shown::Date : MailAge::Shown::DaysAgo,
                .days = days,
                .created = created};
    if (days >= keptDays - kWarningDays) {
        const int64_t left = keptDays - days;
        age.shown = left > 0 ? MailAge::Shown::DaysLeft : MailAge::Shown::Expiring;
        age.days = left > 0 ? left : 0;
        age.warning = true;
    }
    return age;
}

}  // namespace tarn
