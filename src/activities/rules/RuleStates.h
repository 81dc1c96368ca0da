// What the pages of every activity read the same way from a rule: whether it is claimed, claimable or not yet due,
// the layouts of its conditions, its limits and prices, and the times that an activity counts down to.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Calendar.h"
#include "data/Pairs.h"
#include "proto/activity.pb.h"

namespace tarn {

/// Rule types that the pages tell apart. Activity ids are another number space.
enum class RuleType : uint32_t {
    RechargeClaim = 1001,
    DiamondPurchase = 1003,
    Exchange = 1023,
    PointsChest = 1024,
    NoteRecharge = 1033,
    SpecialPurchase = 1034,
    NoteItems = 1040,
    GoldTouch = 9999,
};

bool isOfType(const activity::ActivityRule& rule, RuleType type);

enum class RuleState {
    Claimed,    ///< a mark and no button
    Claimable,  ///< a claim button
    NotYet,     ///< a go button, which jumps where the progress is made
};
RuleState ruleStateOf(const activity::ActivityRule& rule);

/// The test of the red dots: a target that has been reached and not claimed. A rule without conditions never lights.
bool isRuleLit(const activity::ActivityRule& rule);

/// The n-th condition, from 1; absent past the end.
std::optional<int64_t> conditionAt(const activity::ActivityRule& rule, int position);

/// A purchase of the special kind: its conditions are the list price, the price paid (0 free), the VIP level needed,
/// the number bought and the limit.
struct SpecialPurchase {
    int64_t listPrice = 0;
    int64_t price = 0;
    int64_t vipLevel = 0;
    int64_t bought = 0;
    int64_t limit = 0;

    int64_t left() const { return limit > bought ? limit - bought : 0; }
    bool isFree() const { return price == 0; }
};
/// Absent when the rule lacks one of the five conditions.
std::optional<SpecialPurchase> specialPurchaseOf(const activity::ActivityRule& rule);

/// An offer of an exchange: its first price and first goods, the limit in its first condition and the number
/// already exchanged in its progress. A limit of 0 is none.
struct ExchangeOffer {
    ItemCount cost;
    ItemCount goods;
    int64_t limit = 0;
    int64_t bought = 0;

    bool isSoldOut() const { return limit > 0 && bought >= limit; }
};
/// Absent when the rule has no price or no goods.
std::optional<ExchangeOffer> exchangeOfferOf(const activity::ActivityRule& rule);

/// When an activity leaves the screen: its end, and the days it stays on show after it.
constexpr int64_t closingTime(int64_t endTime, int64_t delayDays) {
    return endTime + delayDays * kSecondsPerDay;
}
/// Never below 0.
constexpr int64_t secondsLeft(int64_t until, int64_t now) {
    return until > now ? until - now : 0;
}
/// Rules of a day after the activity's current day are locked.
constexpr bool isDayOpen(int64_t day, int64_t openDay) {
    return day <= openDay;
}

}  // namespace tarn
