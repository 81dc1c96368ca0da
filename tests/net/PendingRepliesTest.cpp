/*
 * Checks how long a sent request counts as awaited and who hears its reply. The fixture joins two
 * listeners to the fan-out, connects and authenticates; handlers made by note() append their name
 * and the gold to seen, so seen shows both who was called and in which order.
 */
#include <gmock/gmock.h>

#include "proto/item.pb.h"
#include "tests/support/NetworkClient.h"
#include "tests/support/ScriptedPeer.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using Sale = item::MSG_ITEM_SELL_RESP;

std::string sale(int gold) {
    Sale reply;
    reply.set_gold(gold);
    return encodePacket(reply);
}

struct PendingReplies : testing::Test, NetworkClient {
    PendingReplies() {
        config.CONNECT_IP_ADDRESS = peer.address();
        for (const auto rank : {ReceiverRank::ItemCache, ReceiverRank::Screens}) {
            fanOut.join(rank, note(rank == ReceiverRank::ItemCache ? "cache" : "screen")).detach();
        }
        NetWorkManager::connect(peer.address());
        peer.authenticate();
    }

    MessageHandler note(std::string who) {
        return [this, who](const Inbound& message) {
            // Messages of other types give null here and leave no trace in seen.
            if (const auto* reply = message.as<Sale>()) seen.push_back(fmt::format("{} {}", who, reply->gold()));
        };
    }
    /// Keeps the connection alive over a long wait.
    void waitAlive(double seconds) {
        // Rounds up to whole steps of 10: waitAlive(25) runs for 25, 15 and 5, so it waits 30 in
        // all.
        for (; seconds > 0; seconds -= 10) {
            wait(10);
            peer.deliver(encodePacket(qtx::MSGID_KEEPALIVE));
        }
    }

    ScriptedPeer peer;
    std::vector<std::string> seen;
};

constexpr MessageId kSell = item::MSG_ITEM_SELL_REQ::kMessageId;

TEST_F(PendingReplies, AReplyAfterTheRequestWasGivenUpStillReachesCachesAndScreens) {
    int lost = 0;
    NetWorkManager::sendMsg(item::MSG_ITEM_SELL_REQ(), note("requester"), [&] { ++lost; }).detach();
    EXPECT_TRUE(NetWorkManager::isAwaiting(kSell));
    waitAlive(PendingRequests::kTimeout + 1);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(NetWorkManager::isAwaiting(kSell));

    peer.deliver(sale(1));
    // "requester" is absent because its handler was dropped with the request.
    EXPECT_THAT(seen, ElementsAre("cache 1", "screen 1"));
    EXPECT_EQ(lost, 1);
}

TEST_F(PendingReplies, ARequestIsAwaitedUntilItsReplyOrItsLoss) {
    // Two equal requests need two replies: the first reply settles one of them and the id stays
    // awaited.
    NetWorkManager::sendMsg(item::MSG_ITEM_SELL_REQ());
    NetWorkManager::sendMsg(item::MSG_ITEM_SELL_REQ());
    EXPECT_FALSE(NetWorkManager::isAwaiting(msg::MSGID_ITEM_BAG_REQ));
    peer.deliver(sale(1));
    EXPECT_TRUE(NetWorkManager::isAwaiting(kSell));
    peer.deliver(sale(2));
    EXPECT_FALSE(NetWorkManager::isAwaiting(kSell));

    NetWorkManager::sendMsg(item::MSG_ITEM_SELL_REQ());
    peer.hangUp();
    // The client learns of the hang-up by polling, so the loss cannot be checked straight away.
    pollUntil([] { return !NetWorkManager::isConnected(); });
    EXPECT_FALSE(NetWorkManager::isAwaiting(kSell));
}

}  // namespace
}  // namespace tarn::test
