/*
 * Checks how a rule's repeated conditions, progress and reward status turn into what a page shows,
 * and how an activity's times turn into a countdown. Rules are written as protobuf text and
 * parsed, so each case shows just the fields that matter and leaves the rest unset. No client or
 * server is started, and no state passes from one test to the next.
 */
#include <gmock/gmock.h>

#include "activities/rules/RuleStates.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

activity::ActivityRule ruleOf(const std::string& text) {
    return parsed<activity::ActivityRule>(text);
}

TEST(RuleStates, ARuleIsClaimedClaimableOrNotYetAndLightsOnlyWithATarget) {
    struct Case {
        std::string rule;
        RuleState state;
        bool lit;
    };
    // A reward status other than 0 decides first, whatever the progress: status 2 with progress 0
    // is still claimed. Only then is progress compared with the target, and reaching it exactly is
    // enough.
    const Case cases[] = {
        {"condition: 5 progress: 5", RuleState::Claimable, true},
        {"condition: 5 progress: 9", RuleState::Claimable, true},
        {"condition: 5 progress: 4", RuleState::NotYet, false},
        {"condition: 5 progress: 5 rewardstatus: 1", RuleState::Claimed, false},
        {"condition: 5 progress: 0 rewardstatus: 2", RuleState::Claimed, false},
        {"condition: 0 condition: 8", RuleState::Claimable, true},  // only the first condition is the target
        {"progress: 3", RuleState::Claimable, false},               // no target: shown claimable, never lit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ruleStateOf(ruleOf(c.rule)), c.state) << c.rule;
        EXPECT_EQ(isRuleLit(ruleOf(c.rule)), c.lit) << c.rule;
    }
}

TEST(RuleStates, PurchasesAndExchangesReadTheirConditionsOrAreAbsent) {
    // Conditions are read by position: list price, price, VIP level, bought, limit. Here 2 - 1
    // leaves 1; below, 5 bought of 2 leaves 0 and not -3, and four conditions give no purchase at
    // all.
    const auto special = specialPurchaseOf(ruleOf("condition: [680, 0, 3, 1, 2] ruletype: 1034"));
    ASSERT_TRUE(special);
    EXPECT_EQ(special->listPrice, 680);
    EXPECT_TRUE(special->isFree());
    EXPECT_EQ(special->vipLevel, 3);
    EXPECT_EQ(special->left(), 1);
    EXPECT_EQ(specialPurchaseOf(ruleOf("condition: [680, 98, 3, 5, 2]"))->left(), 0);
    EXPECT_FALSE(specialPurchaseOf(ruleOf("condition: [680, 98, 3, 1]")));

    const auto offer = exchangeOfferOf(
        ruleOf("condition: 5 progress: 5 cost { configid: 80033 count: 40 } award { configid: 1001 count: 2 }"));
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->cost, (ItemCount{80033, 40}));
    EXPECT_EQ(offer->goods, (ItemCount{1001, 2}));
    EXPECT_TRUE(offer->isSoldOut());
    // Without a condition there is no limit, so the offer never counts as sold out; without a cost
    // or an award, as in the next two lines, there is no offer.
    EXPECT_FALSE(exchangeOfferOf(ruleOf("cost { configid: 80033 count: 40 } award { configid: 1 }"))->isSoldOut());
    EXPECT_FALSE(exchangeOfferOf(ruleOf("condition: 5 award { configid: 1001 count: 2 }")));
    EXPECT_FALSE(exchangeOfferOf(ruleOf("condition: 5 cost { configid: 80033 count: 40 }")));
}

TEST(RuleStates, AnActivityClosesAfterItsDaysOnShow) {
    EXPECT_EQ(closingTime(1000, 0), 1000);
    EXPECT_EQ(closingTime(1000, 2), 1000 + 2 * 86400);
    EXPECT_EQ(secondsLeft(1000, 400), 600);
    // Past the closing time the difference would be -400, and the result stops at 0.
    EXPECT_EQ(secondsLeft(1000, 1400), 0);
    EXPECT_TRUE(isDayOpen(3, 3));
    EXPECT_FALSE(isDayOpen(4, 3));
}

}  // namespace
}  // namespace tarn::test
