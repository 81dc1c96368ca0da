// The figures of the recharge centre and the welfare pages, worked out from the ladder, the recharge list and an
// activity's rules: the VIP progress, the gifts that a rule links to a product, and the states of the daily gifts,
// the sign-in, the growth fund and the 30-day cards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/activity.pb.h"
#include "proto/recharge.pb.h"
#include "screens/Sdk.h"

namespace tarn {

using ActivityRules = google::protobuf::RepeatedPtrField<activity::ActivityRule>;
using RechargeList = std::vector<recharge::RechargeData>;

/// The progress block: towards the next level, or at the top the last level's figures with nothing left to climb.
struct VipProgress {
    int level = 0;
    /// The level after `level`; the top one when there is none.
    int next = 0;
    int64_t exp = 0;
    /// The exp at which `next` is reached; at the top, the top level's.
    int64_t target = 0;
    bool isTop = false;
    int64_t needed() const { return target > exp ? target - exp : 0; }
    /// 0 to 100.
    double percent() const;
};
/// `ladder` holds the exp of each level from 0, rising.
VipProgress vipProgressOf(int64_t exp, const std::vector<int64_t>& ladder);

/// The levels that the ladder lists: up to 10 always, beyond only up to the player's own.
std::vector<int> listedVipLevels(int playerLevel, int topLevel);

/// The product that a rule pays for: the last entry whose `activityid` is one of the rule's conditions other than 0
/// and 1.
const recharge::RechargeData* linkedProduct(const activity::ActivityRule& rule, const RechargeList& products);
/// The price as the currency's sign followed by the number.
std::string priceText(const recharge::RechargeData& product);
/// What the payment entry needs; a product whose bonus is not on has no description on the recharge page.
PurchaseOrder orderOf(const recharge::RechargeData& product);
PurchaseOrder orderOf(const recharge::GiftPackageData& pack);

/// The daily-gift activity: its paid gifts (the last is the bundle of the others) and its free daily claim.
struct DailyGifts {
    struct Gift {
        size_t position = 0;
        const recharge::RechargeData* product = nullptr;
        /// 0 for none.
        int64_t limit = 0;
        int64_t bought = 0;
        bool isSoldOut() const { return limit > 0 && bought >= limit; }
        int64_t left() const { return limit > bought ? limit - bought : 0; }
    };
    std::vector<Gift> singles;
    std::optional<Gift> bundle;
    std::optional<size_t> freeClaim;
    /// The sum of the singles' prices, as the bundle's regular price.
    double singlesPrice() const;
    bool anySoldOut() const;
};
DailyGifts dailyGiftsOf(const ActivityRules& rules, const RechargeList& products);

/// The sign-in days in list order (recharge rules are not days), and the position among them of the first that is not
/// claimed.
struct SignInDays {
    std::vector<size_t> positions;
    /// The index of the first unclaimed day; 0 when every day is claimed.
    uint32_t rewardindex = 0;
};
SignInDays signInDaysOf(const ActivityRules& rules);

/// A growth fund: bought when its purchase rule's progress reaches its first condition; its tiers by requirement.
struct FundState {
    std::optional<size_t> purchase;
    const recharge::RechargeData* product = nullptr;
    bool bought = false;
    std::vector<size_t> tiers;
};
FundState fundStateOf(const ActivityRules& rules, const RechargeList& products);
enum class TierButton { Claimable, Claimed, NotReached, NeedsFund };
TierButton tierButtonOf(const activity::ActivityRule& tier, bool fundBought);

/// A 30-day card: the activation first, one rule a day after it.
struct CardState {
    int64_t progress = 0;
    /// The activation threshold; 98 when the card has no activation rule.
    int64_t condition = 98;
    int64_t claimedDays = 0;
    int64_t reachedDays = 0;
    /// The position of the next day to claim, past the end when every day has been claimed.
    size_t nextClaim() const { return static_cast<size_t>(claimedDays) + 1; }
    bool isActive() const { return progress != 0 && progress >= condition; }
    bool canClaim() const { return reachedDays > claimedDays; }
};
CardState cardStateOf(const ActivityRules& rules);
/// The rule whose first award is the daily amount; cards of fewer than ten rules have none.
const activity::ActivityRule* cardDailyRule(const ActivityRules& rules);
/// The first and last day of the card's thirty, as local midnights: the first is the day on which the card's first
/// day was reached, counted back from today.
struct CardPeriod {
    int64_t first = 0;
    int64_t last = 0;
};
CardPeriod cardPeriodOf(int64_t todayMidnight, int64_t reachedDays);

/// The weekly and monthly gifts: the limit is the first condition, the product's link the second.
struct WeeklyGift {
    int64_t limit = 0;
    int64_t bought = 0;
    const recharge::RechargeData* product = nullptr;
    int64_t left() const { return limit > bought ? limit - bought : 0; }
    bool isSoldOut() const { return limit > 0 && bought >= limit; }
};
WeeklyGift weeklyGiftOf(const activity::ActivityRule& rule, const RechargeList& products);

}  // namespace tarn
