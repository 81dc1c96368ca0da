/*
 * Plays a new role on the local server and checks what its activities list, pay and charge.
 * `detail` reads an activity's state and `claim` asks for a reward, so a test can claim and then
 * read back what the server kept. Rewards are claimed by an index from 1, while the rules read
 * back are counted from 0. Each test starts with `play()`, before its first request.
 */
#include "proto/activity.pb.h"
#include "tests/localserver/LocalServer.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

struct Activities : LocalServerTest {
    activity::ActivityData detail(uint32_t gmid) {
        activity::MSG_ACTIVITY_GETDATA_REQ request;
        request.add_gmid(gmid);
        const auto reply = ask(request).share<activity::MSG_ACTIVITY_GETDATA_RESP>();
        EXPECT_EQ(reply->list_size(), 1);
        return reply->list(0);
    }
    // Returns the whole reply, so that a test can read either its return code or its award.
    Inbound claim(uint32_t gmid, uint32_t index, uint32_t count = 1) {
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(gmid);
        request.set_index(index);
        request.set_count(count);
        return ask(request);
    }
};

TEST_F(Activities, ANewRoleSeesACalendarOfOrdinaryActivitiesEachWithItsRules) {
    play();
    const auto list = ask(msg::MSGID_ACTIVITY_LIST_REQ).share<activity::MSG_ACTIVITY_LIST_RESP>();
    // An empty calendar would let the loop below pass without checking anything.
    ASSERT_GT(list->list_size(), 0);
    for (const auto& entry : list->list()) {
        EXPECT_LT(entry.activityid(), 5000u);
        const activity::ActivityData data = detail(entry.gmid());
        EXPECT_EQ(data.activityid(), entry.activityid());
        EXPECT_GT(data.rule_size(), 0) << entry.activityname();
        EXPECT_GT(data.endtime(), data.starttime());
    }
    activity::MSG_ACTIVITY_GETDATA_REQ unknown;
    unknown.add_gmid(4999);
    EXPECT_EQ(ask(unknown).returnCode(), msg::ERR_ACTIVITY_NOT_FIND);
}

TEST_F(Activities, AClaimPaysOnceAndOnlyWhenDue) {
    play();
    constexpr uint32_t kSignIn = 105;
    EXPECT_EQ(claim(kSignIn, 2).returnCode(), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);  // the second day is to come
    const auto reply = claim(kSignIn, 1).share<activity::MSG_ACTIVITY_ONREWARD_RESP>();
    EXPECT_EQ(reply->rewardstatus(), 1u);
    EXPECT_GT(reply->award_size(), 0);
    // The repeat gets its own code, unlike the day that is not yet due.
    EXPECT_EQ(claim(kSignIn, 1).returnCode(), msg::ERR_ACTIVITY_REPEAT_GET);
    EXPECT_EQ(detail(kSignIn).rule(0).rewardstatus(), 1u);
}

TEST_F(Activities, AnExchangeChargesItsPriceTimesTheCountAndAnnouncesTheChangeFirst) {
    play();
    constexpr uint32_t kExchange = 104;
    // The grant covers two at 40 each but not three: 3 x 40 = 120 is refused, and nothing is
    // charged for it.
    server->command("grant 80031 100");
    received();
    // Offer 1: five at most, 40 each.
    EXPECT_EQ(claim(kExchange, 1, 3).returnCode(), msg::ERR_ITEM_NOT_ENOUGH);
    // Sent directly and not through `claim`, because the test needs every message that comes back,
    // in order.
    NetWorkManager::sendMsg([] {
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(kExchange);
        request.set_index(1);
        request.set_count(2);
        return request;
    }());
    std::vector<MessageId> ids;
    for (const Inbound& message : received()) ids.push_back(message.id());
    // This matcher ignores order; the check of the last id is what puts the notice of the change
    // before the reply.
    EXPECT_THAT(ids, testing::IsSupersetOf({msg::MSGID_ACTIVITY_NOTICECNANGE_RESP, msg::MSGID_ACTIVITY_ONREWARD_RESP}));
    EXPECT_EQ(ids.back(), msg::MSGID_ACTIVITY_ONREWARD_RESP);
    // 100 - 2 x 40 = 20, so the refused three cost nothing.
    EXPECT_EQ(server->command("count 80031"), "20");
    EXPECT_EQ(detail(kExchange).rule(0).progress(), 2);
    // 2 + 4 = 6 exceeds the five allowed. The 20 left would not pay for four either, so the code
    // shows that the limit is answered ahead of the price.
    EXPECT_EQ(claim(kExchange, 1, 4).returnCode(), msg::ERR_ACTIVITY_CONDITION_NOT_ENOUGH);  // past the limit
}

}  // namespace
}  // namespace tarn::test
