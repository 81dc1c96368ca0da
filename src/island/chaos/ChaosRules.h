// The chaos realm's rules apart from its screens: which realms are open on a day, the time left in it, the allowances
// of challenges and purchases, when a purchase may start, and what a level's row shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/Texts.h"

namespace tarn {

/// The weekday of a date: 1 is Monday, 7 Sunday.
int isoWeekday(int year, int month, int day);

/// The day of the realm: the server's time written in the device's time zone.
struct ChaosDay {
    int year = 1970;
    int month = 1;
    int day = 1;
    int weekday = 4;  ///< 1 is Monday
    /// The server time at which the next day begins there.
    int64_t endsAt = 0;
};
ChaosDay chaosDayOf(int64_t serverTime, int utcOffsetSeconds);

/// Whether a realm whose open days are `days` (1 Monday to 7 Sunday) is open on a weekday.
bool isRealmOpen(std::span<const int> days, int weekday);
/// The text that names a closed realm's open day: the last of its days from Monday to Friday picks one of five.
/// None for a realm open on weekends only.
std::optional<TextId> closedDayText(std::span<const int> days);

struct ChaosCounts {
    int64_t free = 0;           ///< free challenges left today
    int64_t bought = 0;         ///< challenges bought today
    int64_t freeAllowance = 0;  ///< of the player's VIP level
    int64_t buyAllowance = 0;

    int64_t purchasesLeft() const { return buyAllowance - bought; }
    int64_t atHand() const { return free + bought; }
};

/// Why a purchase of challenges does not start.
enum class ChaosPurchaseRefusal { None, NoPurchasesLeft, FreeChallengesFull };
ChaosPurchaseRefusal checkChaosPurchase(const ChaosCounts& counts);

/// What a level's row offers, from the highest level cleared.
enum class ChaosLevelState { Cleared, Next, Locked };
constexpr ChaosLevelState chaosLevelState(int level, int cleared) {
    if (level <= cleared) return ChaosLevelState::Cleared;
    return level == cleared + 1 ? ChaosLevelState::Next : ChaosLevelState::Locked;
}

/// What the sweep of every challenge at hand asks about: all of them, those swept at the full reward, and the rest.
struct SweepAllSplit {
    int64_t all = 0;
    int64_t full = 0;
    int64_t rest = 0;
    friend bool operator==(const SweepAllSplit&, const SweepAllSplit&) = default;
};
constexpr SweepAllSplit sweepAllSplit(int64_t atHand) {
    constexpr int64_t kFull = 10;
    return {atHand, atHand < kFull ? atHand : kFull, atHand > kFull ? atHand - kFull : 0};
}

}  // namespace tarn
