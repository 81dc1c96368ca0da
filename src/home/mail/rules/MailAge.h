// What a mail's row says of its age: how long ago it came, and how soon it goes once it nears the end of its keeping.
// The mailbox never removes a mail for its age; the server does.
#pragma once

#include <cstdint>

#include "base/Calendar.h"

namespace tarn {

struct MailAge {
    enum class Shown { Today, DaysAgo, Date, DaysLeft, Expiring };
    Shown shown = Shown::Today;
    /// Days ago for `DaysAgo`, days left for `DaysLeft`.
    int64_t days = 0;
    /// The day it came, for `Date`.
    LocalTime created;
    /// Drawn in the warning colour.
    bool warning = false;
};

/// Calendar days, not periods of 24 hours: a mail of 23:59 is a day old a minute later.
MailAge mailAge(const LocalTime& created, const LocalTime& today, int64_t keptDays);

}  // namespace tarn
