/*
 * Turns raw activity rules, the recharge list and the VIP ladder into small state structs that a
 * page can draw without knowing the rule types. The functions keep no state of their own and
 * depend on their arguments, apart from the helpers they call. Products are returned as pointers
 * into the list passed in, so a result must not outlive that list or a change to it. Conditions
 * are read through conditionAt, whose places count from 1, and a missing one falls back to a
 * default.
 */
#include "activities/recharge/rules/RechargeRules.h"

#include <algorithm>

#include "activities/rules/RuleStates.h"
#include "base/Calendar.h"
#include "base/Strings.h"
#include "data/rules/Items.h"

namespace tarn {
namespace {
constexpr uint32_t kPaidGift = 1035;
constexpr uint32_t kDailyClaim = 1002;
constexpr uint32_t kFundTier = 4004;
constexpr int kAlwaysListedLevels = 10;
constexpr int64_t kNoActivationThreshold = 98;
constexpr int kCardDays = 30;
/// The card's daily amount is read from the rule at this place in the list, from 1.
constexpr int kDailyAmountRule = 10;
constexpr int kGiftLimitCondition = 5;

bool isActivation(const activity::ActivityRule& rule) {
    return isOfType(rule, RuleType::RechargeClaim) || isOfType(rule, RuleType::NoteRecharge);
}

// A missing product or a price that does not parse counts as 0, so sums over several gifts still
// work.
double priceOf(const recharge::RechargeData* product) {
    return product ? parseReal(product->price()).value_or(0) : 0;
}
}  // namespace

double VipProgress::percent() const {
    // Guards the division, and gives a full bar for an empty ladder, whose target stays 0. The
    // product below is formed in double, so a large exp cannot overflow.
    if (target <= 0) return 100;
    return std::clamp(static_cast<double>(exp) * 100 / static_cast<double>(target), 0.0, 100.0);
}

// With a ladder of 0, 100, 300 and an exp of 150, the loop stops at level 1: next is 2, target
// 300, and percent() gives 50. At 300 the level is 2, the top, and next stays 2. The ladder's
// first entry is never compared, so level 0 is the floor.
VipProgress vipProgressOf(int64_t exp, const std::vector<int64_t>& ladder) {
    exp = std::max<int64_t>(exp, 0);  // a record's exp below 0 means none, and keeps the sums below from overflowing
    VipProgress progress{.exp = exp};
    if (ladder.empty()) return {.exp = exp, .isTop = true};
    const int top = static_cast<int>(ladder.size()) - 1;
    while (progress.level < top && ladder[static_cast<size_t>(progress.level) + 1] <= exp) ++progress.level;
    progress.isTop = progress.level == top;
    progress.next = std::min(progress.level + 1, top);
    progress.target = ladder[static_cast<size_t>(progress.next)];
    return progress;
}

std::vector<int> listedVipLevels(int playerLevel, int topLevel) {
    std::vector<int> levels;
    // With a top level of 15, player level 3 lists 0 to 10 and player level 12 lists 0 to 12; a
    // top level of 8 ends the list at 8.
    for (int level = 0; level <= std::min(topLevel, std::max(kAlwaysListedLevels, playerLevel)); ++level)
        levels.push_back(level);
    return levels;
}

const recharge::RechargeData* linkedProduct(const activity::ActivityRule& rule, const RechargeList& products) {
    const recharge::RechargeData* linked = nullptr;
    for (const int64_t value : rule.condition()) {
        if (value == 0 || value == 1) continue;
        for (const recharge::RechargeData& product : products) {
            // There is no break, so a later match replaces an earlier one, and a later condition
            // outranks an earlier one. cmp_equal compares the values themselves, whatever the
            // signedness of the two types.
            if (std::cmp_equal(product.activityid(), value)) linked = &product;
        }
    }
    return linked;
}

std::string priceText(const recharge::RechargeData& product) {
    return g_getCoinCharacterByCoin(product.currency()) + product.price();
}

PurchaseOrder orderOf(const recharge::RechargeData& product) {
    return {.recharId = static_cast<int>(product.product()),
            .productName = product.title(),
            .productDes = product.isdouble() == 1 ? product.describe() : std::string(),
            .price = priceOf(&product),
            .currency = product.currency(),
            .rechargeproduct = product.rechargeproduct(),
            .commodityid = product.commodityid()};
}

PurchaseOrder orderOf(const recharge::GiftPackageData& pack) {
    return {.recharId = static_cast<int>(pack.product()),
            .productName = pack.title(),
            .productDes = pack.describe(),
            .price = parseReal(pack.costnum()).value_or(0),
            .currency = pack.currency(),
            .rechargeproduct = pack.rechargeproduct(),
            .commodityid = pack.commodityid()};
}

double DailyGifts::singlesPrice() const {
    double sum = 0;
    for (const Gift& gift : singles) sum += priceOf(gift.product);
    return sum;
}

bool DailyGifts::anySoldOut() const {
    return std::ranges::any_of(singles, &Gift::isSoldOut);
}

DailyGifts dailyGiftsOf(const ActivityRules& rules, const RechargeList& products) {
    DailyGifts gifts;
    for (int position = 0; position < rules.size(); ++position) {
        const activity::ActivityRule& rule = rules[position];
        if (rule.ruletype() == kDailyClaim) gifts.freeClaim = static_cast<size_t>(position);
        if (rule.ruletype() != kPaidGift) continue;
        gifts.singles.push_back({.position = static_cast<size_t>(position),
                                 .product = linkedProduct(rule, products),
                                 .limit = std::max<int64_t>(conditionAt(rule, kGiftLimitCondition).value_or(0), 0),
                                 .bought = rule.progress()});
    }
    // Paid gifts at positions 1, 3 and 4 give singles 1 and 3 and bundle 4. Taking the bundle out
    // keeps it from counting in singlesPrice() and anySoldOut(). A lone paid gift becomes the
    // bundle and leaves no singles.
    if (!gifts.singles.empty()) {
        gifts.bundle = gifts.singles.back();
        gifts.singles.pop_back();
    }
    return gifts;
}

SignInDays signInDaysOf(const ActivityRules& rules) {
    SignInDays days;
    for (int position = 0; position < rules.size(); ++position) {
        const activity::ActivityRule& rule = rules[position];
        if (isOfType(rule, RuleType::RechargeClaim)) continue;
        days.positions.push_back(static_cast<size_t>(position));
        // Stores the rule's own index, not its position: with indexes 1 to 4 and the first two
        // claimed, this gives 3.
        if (days.rewardindex == 0 && rule.rewardstatus() < 1) days.rewardindex = rule.index();
    }
    return days;
}

FundState fundStateOf(const ActivityRules& rules, const RechargeList& products) {
    FundState fund;
    for (int position = 0; position < rules.size(); ++position) {
        const activity::ActivityRule& rule = rules[position];
        if (rule.ruletype() == kFundTier) fund.tiers.push_back(static_cast<size_t>(position));
        if (rule.ruletype() != kPaidGift) continue;
        fund.purchase = static_cast<size_t>(position);
        // If several rules are purchase rules, the last one counts; the reset keeps an earlier
        // rule's product from staying with it.
        fund.product = nullptr;
        for (const int64_t value : rule.condition()) {
            if (value <= 1) continue;
            for (const recharge::RechargeData& product : products) {
                if (std::cmp_equal(product.activityid(), value)) fund.product = &product;
            }
        }
        const auto target = conditionAt(rule, 1);
        fund.bought = target && rule.progress() >= *target;
    }
    // The stable sort keeps tiers of equal requirement in list order; a tier without a first
    // condition counts as 0.
    std::ranges::stable_sort(
        fund.tiers, {}, [&](size_t position) { return conditionAt(rules[static_cast<int>(position)], 1).value_or(0); });
    return fund;
}

TierButton tierButtonOf(const activity::ActivityRule& tier, bool fundBought) {
    // Tested first, so that without the fund even a reached tier reports NeedsFund.
    if (!fundBought) return TierButton::NeedsFund;
    if (tier.rewardstatus() > 0) return TierButton::Claimed;
    return tier.progress() >= conditionAt(tier, 1).value_or(0) ? TierButton::Claimable : TierButton::NotReached;
}

CardState cardStateOf(const ActivityRules& rules) {
    CardState card;
    bool activationSeen = false;
    for (const activity::ActivityRule& rule : rules) {
        if (isActivation(rule)) {
            // Only the first activation rule supplies the figures; further ones are passed over
            // and not counted as days.
            if (!activationSeen) {
                card.progress = rule.progress();
                card.condition = conditionAt(rule, 1).value_or(0);
                activationSeen = true;
            }
            continue;
        }
        if (rule.ruletype() == kDailyClaim && rule.rewardstatus() > 0) ++card.claimedDays;
        for (const int64_t value : rule.condition()) {
            // Counts conditions, not rules. Four daily rules asking for 1, 2, 3 and 4 with a
            // progress of 3 each give three reached days.
            if (value != 0 && rule.progress() >= value) ++card.reachedDays;
        }
    }
    // Progress is still 0 here, so isActive() is false whatever the threshold.
    if (!activationSeen) card.condition = kNoActivationThreshold;
    return card;
}

const activity::ActivityRule* cardDailyRule(const ActivityRules& rules) {
    if (rules.size() < kDailyAmountRule) return nullptr;
    const activity::ActivityRule& rule = rules[kDailyAmountRule - 1];
    // A rule without awards gives null, so a caller with a pointer may read award(0).
    return rule.award().empty() ? nullptr : &rule;
}

// Reckons in calendar days, so that a clock change does not shift the midnights. With today 20 May
// and 5 days reached, the first day is 16 May and the last 14 June, passed on as day 45 of May:
// toTimestamp has to carry days outside the month. A count of 0 is treated as 1.
CardPeriod cardPeriodOf(int64_t todayMidnight, int64_t reachedDays) {
    LocalTime first = localTime(todayMidnight);
    first.day -= static_cast<int>(std::max<int64_t>(reachedDays, 1) - 1);
    LocalTime last = first;
    last.day += kCardDays - 1;
    return {toTimestamp(first), toTimestamp(last)};
}

// Without a first condition the limit is 0, which isSoldOut() takes as unlimited though left()
// gives 0. Unlike linkedProduct, the first matching product wins.
WeeklyGift weeklyGiftOf(const activity::ActivityRule& rule, const RechargeList& products) {
    WeeklyGift gift{.limit = conditionAt(rule, 1).value_or(0), .bought = rule.progress()};
    if (const auto link = conditionAt(rule, 2)) {
        const auto found = std::ranges::find_if(products, [&](const recharge::RechargeData& product) {
            return std::cmp_equal(product.activityid(), *link);
        });
        if (found != products.end()) gift.product = &*found;
    }
    return gift;
}

}  // namespace tarn
