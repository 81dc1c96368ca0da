// When the gold touch's uses are refilled: at 09:00, at 19:00 and at midnight, by the device's time zone.
#pragma once

#include <cstdint>

namespace tarn {

/// The first refill moment after `now` (epoch seconds); a moment that falls exactly on one counts to the next.
int64_t nextGoldRefill(int64_t now);

}  // namespace tarn
