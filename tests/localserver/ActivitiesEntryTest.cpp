// The first days' activities of the local server: what the first recharge counts, and what fills the carnival's chests.
#include "proto/activity.pb.h"
#include "tests/localserver/LocalServer.h"

namespace tarn::test {
namespace {

struct FirstDaysActivities : LocalServerTest {
    // Asks for a single activity, so its data is the first entry of the reply's list.
    activity::ActivityData detail(uint32_t gmid) {
        activity::MSG_ACTIVITY_GETDATA_REQ request;
        request.add_gmid(gmid);
        return ask(request).share<activity::MSG_ACTIVITY_GETDATA_RESP>()->list(0);
    }
    // Claims one time and gives back only the return code, 0 when the claim was paid.
    int claim(uint32_t gmid, uint32_t index) {
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(gmid);
        request.set_index(index);
        request.set_count(1);
        return ask(request).returnCode();
    }
};

TEST_F(FirstDaysActivities, TheFirstRechargeCountsTheDaysPurchasesInYuanAndStartsAgainTheNextDay) {
    play();
    constexpr uint32_t kFirstRecharge = 106;
    const activity::ActivityData offers = detail(kFirstRecharge);
    // Claims number the offers from 1 and `rule()` counts from 0, so claim 1 is for `rule(0)`.
    ASSERT_EQ(offers.rule_size(), 2);
    EXPECT_EQ(offers.picture(), 3u);
    EXPECT_EQ(offers.rule(0).condition(0), 12);
    EXPECT_EQ(offers.rule(0).progress(), 0);
    EXPECT_EQ(claim(kFirstRecharge, 1), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);

    // 6 + 6 = 12 meets the first offer's condition exactly, which is enough to claim it, while the
    // second offer still asks for more.
    server->command("paid 1");  // 6 yuan, twice
    server->command("paid 1");
    received();
    EXPECT_EQ(detail(kFirstRecharge).rule(0).progress(), 12);
    EXPECT_EQ(claim(kFirstRecharge, 1), 0);
    EXPECT_EQ(claim(kFirstRecharge, 1), msg::ERR_ACTIVITY_REPEAT_GET);
    EXPECT_EQ(claim(kFirstRecharge, 2), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);

    // A whole day in seconds, so the date changes whatever the hour was. Both the sum and the
    // claimed mark start again.
    clock.advance(86400);
    const activity::ActivityData nextDay = detail(kFirstRecharge);
    EXPECT_EQ(nextDay.rule(0).progress(), 0);
    EXPECT_EQ(nextDay.rule(0).rewardstatus(), 0u);
}

TEST_F(FirstDaysActivities, EachClaimOfTheCarnivalIsAPointTowardsItsChests) {
    play();
    constexpr uint32_t kCarnival = 102;
    constexpr uint32_t kFirstChest = 101;  // four points
    // Asks the server afresh at each call. The chest is found by its index, since chests stand in
    // the same list as the carnival's other rules, and `data` is kept in a local because the
    // iterator points into it.
    const auto chestProgress = [&] {
        const activity::ActivityData data = detail(kCarnival);
        const auto chest = std::ranges::find(data.rule(), kFirstChest, &activity::ActivityRule::index);
        return chest->progress();
    };
    EXPECT_EQ(chestProgress(), 0);
    EXPECT_EQ(claim(kCarnival, kFirstChest), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);
    for (const uint32_t rule : {11u, 12u}) EXPECT_EQ(claim(kCarnival, rule), 0);  // the login, and the free gift
    // Two paid claims make two points of the four; the refused claim of the chest added none.
    EXPECT_EQ(chestProgress(), 2);
}

}  // namespace
}  // namespace tarn::test
