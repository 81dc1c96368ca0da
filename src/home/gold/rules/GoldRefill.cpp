#include "home/gold/rules/GoldRefill.h"

#include "base/Calendar.h"

namespace tarn {
namespace {
constexpr int kMorning = 9;
constexpr int kEvening = 19;
constexpr int kMidnight = 24;
}  // namespace

int64_t nextGoldRefill(int64_t now) {
    LocalTime moment = localTime(now);
    moment.hour = moment.hour < kMorning ? kMorning : moment.hour < kEvening ? kEvening : kMidnight;
    moment.minute = 0;
    moment.second = 0;
    // Hour 24 rolls over into the next day, and over the ends of months and years with it.
    return toTimestamp(moment);
}

}  // namespace tarn
