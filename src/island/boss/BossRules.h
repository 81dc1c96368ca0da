// The dimension boss's rules apart from its screens: the window of its days and hours, the bar of the server's damage
// against its tiers, how a damage is written, and what an attempt more costs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/Texts.h"

namespace tarn {

/// The boss's window as the device's clock tells it. Exactly one of the two is set.
struct BossWindow {
    /// While it is open: the device-local 21:59:59 of the day.
    std::optional<int64_t> endsAt;
    /// While it is closed: the text that names the next day it opens.
    std::optional<TextId> nextDay;
    /// Of the moment decided: 0 is Sunday.
    int weekday = 0;

    bool open() const { return endsAt.has_value(); }
};

/// At device time `now` in a zone `utcOffsetSeconds` ahead of UTC, with the opening and closing hours of the day.
BossWindow bossWindowAt(int64_t now, int utcOffsetSeconds, int openingHour, int closingHour);
/// The day that follows one that has just closed: Tuesday's Thursday, Thursday's Saturday, Saturday's Tuesday.
TextId bossDayAfter(int weekday);

/// The tier bar: the server's total over the first threshold above it, or over the last once all are passed.
struct TierBar {
    int64_t total = 0;
    int64_t threshold = 0;
    double percent = 0;
    std::string label() const;
};
/// `thresholds` in order, none empty.
TierBar tierBarOf(int64_t total, std::span<const int64_t> thresholds);
/// The row of the tier list that shows the highest tier passed, counting from the top where the highest stands; a
/// total equal to a threshold has not passed it. None when no tier is passed.
std::optional<size_t> passedTierRow(int64_t total, std::span<const int64_t> thresholds);

/// A damage as the boss's lists write it: whole up to 9999, else in tens of thousands followed by "w".
std::string damageText(int64_t damage);

}  // namespace tarn
