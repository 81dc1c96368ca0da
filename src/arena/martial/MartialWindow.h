// When the martial arena fights: all of Saturday and Sunday of the device's local clock, closing at Monday 00:00.
// A plain function of the moment and the clock's time zone, taken once when the arena opens.
#pragma once

#include <cstdint>
#include <string>

#include "base/Clock.h"

namespace tarn {

struct MartialWindow {
    int weekday = 0;  ///< 0 Sunday to 6 Saturday
    bool open = false;
    /// The coming Monday 00:00 on a weekend day; two days after the day's midnight on the others, unused there.
    int64_t closesAt = 0;

    /// Seconds until the window closes, never below 0.
    int64_t secondsLeft(int64_t now) const { return closesAt > now ? closesAt - now : 0; }
};

MartialWindow martialWindow(int64_t now, const Clock& clock);

/// "HH:MM:SS", the hours not wrapping at 24; 00:00:00 for a negative time.
std::string clockText(int64_t seconds);

}  // namespace tarn
