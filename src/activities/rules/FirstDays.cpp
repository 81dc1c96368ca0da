/*
 * Orders rules and picks days by two tests, claimed and reached, that the sorts and searches
 * share. The sorts return positions in the rule list and leave the rules themselves where they
 * are. The chest and points functions are plain arithmetic on thresholds.
 */
#include "activities/rules/FirstDays.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "activities/rules/RuleStates.h"

namespace tarn {
namespace {
bool isClaimed(const activity::ActivityRule& rule) {
    return rule.rewardstatus() > 0;
}
bool isReached(const activity::ActivityRule& rule) {
    // A rule without conditions has no target and counts as not reached; a target of 0 is present
    // and can be reached.
    const auto target = conditionAt(rule, 1);
    return target && rule.progress() >= *target;
}
}  // namespace

std::vector<ItemCount> goodsOf(const google::protobuf::RepeatedPtrField<activity::ActivityReward>& entries) {
    std::vector<ItemCount> goods;
    for (const auto& entry : entries) goods.push_back({static_cast<int>(entry.configid()), entry.count()});
    return goods;
}

std::vector<size_t> levelGiftOrder(const ActivityRecord::Rules& rules) {
    std::vector<size_t> order(static_cast<size_t>(rules.size()));
    std::iota(order.begin(), order.end(), 0);
    // False sorts before true, which puts unclaimed rules first; equal keys keep their list order.
    std::ranges::stable_sort(order, {}, [&](size_t position) {
        const auto& rule = rules.Get(static_cast<int>(position));
        return std::tuple(isClaimed(rule), rule.index());
    });
    return order;
}

std::vector<size_t> carnivalRuleOrder(const ActivityRecord::Rules& rules, std::vector<size_t> positions) {
    std::ranges::stable_sort(positions, {}, [&](size_t position) {
        const auto& rule = rules.Get(static_cast<int>(position));
        // With rule 1 claimed, rule 2 short of its target and rule 3 reached, the order is 3, 2,
        // 1.
        return std::tuple(isClaimed(rule), !isReached(rule), rule.index());
    });
    return positions;
}

// Both searches go by list order, the second from the back. With days 1 and 2 claimed and day 3
// still short, the answer is 2.
uint32_t eightDayClaimDay(const ActivityRecord::Rules& rules) {
    const auto claimable =
        std::ranges::find_if(rules, [](const auto& rule) { return rule.rewardstatus() == 0 && isReached(rule); });
    if (claimable != rules.end()) return claimable->index();
    const auto claimed =
        std::ranges::find_if(rules.rbegin(), rules.rend(), [](const auto& rule) { return rule.rewardstatus() == 1; });
    return claimed != rules.rend() ? claimed->index() : 1;
}

std::optional<uint32_t> eightDayNextDay(const ActivityRecord::Rules& rules) {
    const auto next = std::ranges::find_if(rules, [](const auto& rule) { return !isReached(rule); });
    return next != rules.end() ? std::optional(next->index()) : std::nullopt;
}

int chestArt(size_t chest, size_t count) {
    // Tested before the last chest, so that an only chest gets 1 and not 3.
    if (chest == 0) return 1;
    return chest + 1 == count ? 3 : 2;
}

float chestPlace(int64_t threshold, int64_t lastThreshold) {
    // Converted before dividing, since whole numbers would cut 30 of 120 to 0 instead of 0.25.
    return lastThreshold > 0 ? static_cast<float>(threshold) / static_cast<float>(lastThreshold) : 0;
}

float pointsPercent(int64_t points, int64_t lastThreshold) {
    if (lastThreshold <= 0) return 100;
    return std::min(100.f, 100.f * static_cast<float>(points) / static_cast<float>(lastThreshold));
}

}  // namespace tarn
