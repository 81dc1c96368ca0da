// The local server's wheels and gold touch: tickets and points are honest, a box pays once, offers run out.
#include "proto/activity.pb.h"
#include "proto/turntable.pb.h"
#include "tests/localserver/LocalServer.h"

namespace tarn::test {
namespace {

// The constructor enters the game through play(), so a test body can send requests at once. spin
// and claim hand back the reply's return code, 0 for success.
struct Lucky : LocalServerTest {
    Lucky() { play(); }

    /// A request without a body.
    Inbound askFor(msg::MSGID request) {
        NetWorkManager::sendMsg(request);
        // The newest message received is taken as the reply, so a request that brings nothing back
        // must not go through here.
        return received().back();
    }

    // Asks the server anew on every call, so a test sees the state its last spin or claim left. A
    // type missing from the list gives a default table with no rewards and zero points.
    turntable::TableData wheel(uint32_t type) {
        const auto info = askFor(msg::MSGID_TURNTABLE_GETINFO_REQ);
        for (const auto& table : info.as<turntable::MSG_TURNTABLE_GETINFO_RESP>()->tablelist()) {
            if (table.ttype() == type) return table;
        }
        return {};
    }
    int spin(uint32_t type, uint32_t count) {
        turntable::MSG_TURNTABLE_RURN_REQ request;
        request.set_ttype(type);
        request.set_count(count);
        return ask(request).returnCode();
    }
    int claim(uint32_t type, uint32_t box) {
        turntable::MSG_TURNTABLE_GETBOXREWARD_REQ request;
        request.set_ttype(type);
        request.set_boxpos(box);
        return ask(request).returnCode();
    }
};

TEST_F(Lucky, BothWheelsHaveEightCellsAndASpinCostsItsTicketsAndGivesPoints) {
    for (const uint32_t type : {1u, 2u}) EXPECT_EQ(wheel(type).rewardlist_size(), 8) << type;
    EXPECT_NE(spin(1, 1), 0);  // no ticket yet
    server->command("grant 1014 11");
    EXPECT_EQ(spin(1, 10), 0);
    EXPECT_EQ(server->command("count 1014"), "1");
    // Ten draws gave 250 points, 25 a draw; the spin refused earlier added none.
    EXPECT_EQ(wheel(1).boxscore(), 250u);
    EXPECT_EQ(wheel(1).loglist_size(), 10);
    EXPECT_NE(spin(1, 3), 0);  // no such way of drawing
}

TEST_F(Lucky, ABoxPaysOnceItsPointsAreReached) {
    EXPECT_NE(claim(1, 1), 0);
    server->command("grant 1014 10");
    EXPECT_EQ(spin(1, 10), 0);
    EXPECT_EQ(claim(1, 1), 0);
    EXPECT_NE(claim(1, 1), 0);
    EXPECT_NE(claim(1, 2), 0);
    EXPECT_NE(claim(1, 4), 0);
    // The mark stays at 1 after box 1: the repeated claim and the boxes out of reach at 250 points
    // leave it alone.
    EXPECT_EQ(wheel(1).boxmark(), 1u);
}

TEST_F(Lucky, TheFreeGoldOfferRunsOutAndThePaidOnesCost) {
    activity::MSG_ACTIVITY_GETGOLD_REQ use;
    use.set_id(1);
    EXPECT_EQ(ask(use).returnCode(), 0);
    EXPECT_EQ(ask(use).returnCode(), msg::ERR_BUY_GOLD_COUNT);
    const auto offers = askFor(msg::MSGID_ACTIVITY_GOLD_REQ).as<activity::MSG_ACTIVITY_GOLD_RESP>()->list();
    EXPECT_EQ(offers.size(), 3);
    EXPECT_EQ(offers[0].count(), 0u);
    // Taking exactly what count reports leaves nothing to pay for offer 2 with.
    server->command("take 8002 " + server->command("count 8002"));
    use.set_id(2);
    EXPECT_NE(ask(use).returnCode(), 0);
}

}  // namespace
}  // namespace tarn::test
