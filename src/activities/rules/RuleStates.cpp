/*
 * Reads a rule's raw fields into states and small structs, so that pages need not know which
 * condition holds what. Functions that need certain entries return nothing when these are missing.
 */
#include "activities/rules/RuleStates.h"

namespace tarn {

bool isOfType(const activity::ActivityRule& rule, RuleType type) {
    return rule.ruletype() == static_cast<uint32_t>(type);
}

RuleState ruleStateOf(const activity::ActivityRule& rule) {
    if (rule.rewardstatus() > 0) return RuleState::Claimed;
    // A missing first condition counts as a target of 0, so such a rule is claimable at progress
    // 0, although isRuleLit leaves it unlit.
    return rule.progress() >= conditionAt(rule, 1).value_or(0) ? RuleState::Claimable : RuleState::NotYet;
}

bool isRuleLit(const activity::ActivityRule& rule) {
    return rule.condition_size() > 0 && rule.condition(0) <= rule.progress() && rule.rewardstatus() < 1;
}

std::optional<int64_t> conditionAt(const activity::ActivityRule& rule, int position) {
    // Positions count from 1 and the stored list from 0: position 1 reads condition(0), and
    // position 0 gives nothing.
    if (position < 1 || position > rule.condition_size()) return std::nullopt;
    return rule.condition(position - 1);
}

std::optional<SpecialPurchase> specialPurchaseOf(const activity::ActivityRule& rule) {
    constexpr int kFields = 5;
    if (rule.condition_size() < kFields) return std::nullopt;
    return SpecialPurchase{rule.condition(0), rule.condition(1), rule.condition(2), rule.condition(3),
                           rule.condition(4)};
}

std::optional<ExchangeOffer> exchangeOfferOf(const activity::ActivityRule& rule) {
    // Checked first because entry 0 of both lists is read below.
    if (rule.cost_size() == 0 || rule.award_size() == 0) return std::nullopt;
    const auto& cost = rule.cost(0);
    const auto& goods = rule.award(0);
    return ExchangeOffer{{static_cast<int>(cost.configid()), cost.count()},
                         {static_cast<int>(goods.configid()), goods.count()},
                         conditionAt(rule, 1).value_or(0),
                         rule.progress()};
}

}  // namespace tarn
