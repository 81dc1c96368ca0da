/*
 * Runs the client's connection against a scripted gateway on the local machine and checks what
 * reaches receivers, requesters and the connection events. A test usually goes online, delivers
 * bytes as the peer, and moves the clock itself with waits or ticks to bring on time-outs and
 * retries. The fixture gathers the sales heard, the failures, the spinner's state and the counts
 * of logins and re-entries, which the expectations then read. The last three tests drive a
 * SocketTCP directly instead.
 */
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include "proto/item.pb.h"
#include "tests/support/Errors.h"
#include "tests/support/NetworkClient.h"
#include "tests/support/ScriptedPeer.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sale = item::MSG_ITEM_SELL_RESP;

// The gold serves as a tag by which a test recognises the reply, and a code other than 0 makes it
// an error reply.
std::string sale(int gold, int code = 0) {
    Sale reply;
    reply.set_returncode(code);
    reply.set_gold(gold);
    return encodePacket(reply);
}

/// The header of a sale whose length field holds these four bytes, and nothing behind it.
std::string saleClaiming(const char (&length)[5]) {
    // The length field comes from the caller and the id from a real packet whose own length is cut
    // off. Passing the size keeps zero bytes in the field, as in "\0\0\x10\0", which would
    // otherwise end the string at once.
    return std::string(length, PACKET_PAYLOAD_LEN) + encodePacket(Sale::kMessageId).substr(PACKET_PAYLOAD_LEN);
}

struct GameConnectionTest : testing::Test, NetworkClient {
    GameConnectionTest() {
        // retry() connects to this address, so a test can name a dead one in connect() and still
        // reach `peer` afterwards.
        config.CONNECT_IP_ADDRESS = peer.address();
        ConnectionEvents& events = NetWorkManager::events();
        events.spinner.connect([this](bool shown) { spinner = shown; }).detach();
        events.failed.connect([this](ConnectionFailure failure) { failures.push_back(failure); }).detach();
        events.loginWanted.connect([this] { ++logins; }).detach();
        events.reentryWanted.connect([this] { ++reentries; }).detach();
        fanOut.join(ReceiverRank::Screens, note("screen")).detach();
    }

    MessageHandler note(std::string who) {
        return [this, who](const Inbound& message) {
            // Messages other than sales leave no trace, so keep-alives can be mixed in without
            // showing up in `seen`.
            if (const auto* reply = message.as<Sale>()) seen.push_back(fmt::format("{} {}", who, reply->gold()));
        };
    }
    void goOnline() {
        NetWorkManager::connect(peer.address());
        // The client is online only once the peer has answered its opening; authenticate() hands
        // back the key that the client sent.
        EXPECT_EQ(peer.authenticate(), config.GATEWAY_AUTH_KEY);
    }

    ScriptedPeer peer;
    std::vector<std::string> seen;
    std::vector<ConnectionFailure> failures;
    bool spinner = false;
    int logins = 0;
    int reentries = 0;
};

TEST_F(GameConnectionTest, FramesPacketsHoweverTheStreamIsCut) {
    // A packet is a length of four bytes, an id of two with the high byte first, then the payload.
    // Here the length is 0 and 03 e9 is the id 1001.
    EXPECT_EQ(encodePacket(qtx::MSGID_KEEPALIVE), std::string("\0\0\0\0\x03\xe9", 6));
    goOnline();
    // A length of 0 or below carries no payload, and the next packet follows its header.
    const std::string stream = sale(1) + encodePacket(qtx::MSGID_KEEPALIVE) + saleClaiming("\xff\xff\xff\xff") +
                               sale(2) + encodePacket(Sale::kMessageId) + saleClaiming("\x80\0\0\0") + sale(3);
    // Every cut splits the stream in two, inside headers and payloads alike; a cut of 0 delivers
    // an empty piece first. The three sales without a payload decode to a gold of 0, and the
    // keep-alive is not noted, which leaves six entries.
    for (size_t cut = 0; cut < stream.size(); ++cut) {
        peer.deliver(stream.substr(0, cut));
        peer.deliver(stream.substr(cut));
        EXPECT_THAT(std::exchange(seen, {}),
                    ElementsAre("screen 1", "screen 0", "screen 2", "screen 0", "screen 0", "screen 3"))
            << cut;
    }
}

TEST_F(GameConnectionTest, BadPacketsAndFailingReceiversSpareTheOthers) {
    goOnline();
    const ExpectedErrors errors;
    // This receiver hears every id and throws each time, ahead of the screen. It must neither keep
    // the screen from its sale nor end the stream.
    const auto broken = fanOut.join(ReceiverRank::ItemCache, [](const Inbound&) { fail("broken cache"); });
    // Of the four packets between the sales, only the last logs an error: its payload 08 is a
    // field's tag with no value behind it. The other three are passed over in silence and reach no
    // receiver, or `broken cache` would be logged more than twice.
    peer.deliver(sale(1) + encodePacket(31000, "x") + encodePacket(msg::MSGID_ITEM_SELL_REQ) +
                 encodePacket(msg::MSGID_HERO_AUTOLVUP_RESP) + encodePacket(Sale::kMessageId, "\x08") + sale(2));
    EXPECT_THAT(seen, ElementsAre("screen 1", "screen 2"));
    EXPECT_THAT(errors.messages, ElementsAre("broken cache", testing::HasSubstr("does not decode"), "broken cache"));
}

TEST_F(GameConnectionTest, AnUnreadableStreamIsDroppedAndConnectedAgainAtOnce) {
    // As a signed number this length is positive, 2130772225, so it is not taken for an empty
    // payload as a negative one would be. Nothing behind it can be framed any more, and sale 2 is
    // lost with the connection.
    const std::string tooLong = saleClaiming("\x7f\x01\x01\x01");
    goOnline();
    peer.deliver(sale(1) + tooLong + sale(2));
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("screen 1"));
    EXPECT_TRUE(spinner);
    // No wait comes before this, since the first attempt after a drop is made without delay.
    peer.authenticate();
    EXPECT_EQ(reentries, 1);
    peer.deliver(sale(3));
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("screen 3"));

    // While the role is re-entering, attempts keep their pace.
    peer.deliver(tooLong);
    wait(2);
    EXPECT_FALSE(peer.isCalled());
    wait(30);
    EXPECT_TRUE(peer.isCalled());
}

TEST_F(GameConnectionTest, AReplyReachesToastCachesItsOwnRequesterAndScreens) {
    goOnline();
    NetWorkManager::events().errorCode.connect(note("toast")).detach();
    Subscription late;
    const auto cache = fanOut.join(ReceiverRank::ItemCache, [&](const Inbound& message) {
        note("cache")(message);
        // Each sale replaces this subscription, so a receiver leaves and another joins ahead of
        // the cache in the middle of a delivery. The receivers still to come must neither be
        // skipped nor served twice.
        late = fanOut.join(ReceiverRank::LoginCache, [](const Inbound&) {});
    });
    const item::MSG_ITEM_SELL_REQ request;
    NetWorkManager::sendMsg(request);
    // Cancelling silences the handler but does not withdraw the request. Replies are matched to
    // requests in the order sent, so sale 2 is used up here and the requester gets sale 3; were
    // the place given up, it would get sale 2.
    NetWorkManager::sendMsg(request, note("cancelled")).cancel();
    const auto kept = NetWorkManager::sendMsg(request, note("requester"));

    peer.deliver(sale(1) + sale(2) + sale(3, msg::ERR_NO_ITEM));
    EXPECT_THAT(seen, ElementsAre("cache 1", "screen 1", "cache 2", "screen 2", "toast 3", "cache 3", "requester 3",
                                  "screen 3"));
}

TEST_F(GameConnectionTest, TellsARequesterWhenNoReplyCanCome) {
    int lost = 0;
    const auto ask = [&] {
        NetWorkManager::sendMsg(item::MSG_ITEM_SELL_REQ(), note("reply"), [&] { ++lost; }).detach();
    };
    ask();
    // Even with no connection the requester is told later and never from within sendMsg().
    EXPECT_EQ(lost, 0);
    wait(1);
    EXPECT_EQ(lost, 1);

    goOnline();
    ask();
    wait(20);
    // The keep-alive breaks the silence after 20 s, so that the request runs out at some point
    // before 31 s for want of a reply and not because the connection was dropped.
    peer.deliver(encodePacket(qtx::MSGID_KEEPALIVE));
    wait(11);
    EXPECT_EQ(lost, 2);

    ask();
    peer.hangUp();
    pollUntil([] { return !NetWorkManager::isConnected(); });
    wait(1);
    EXPECT_EQ(lost, 3);
}

TEST_F(GameConnectionTest, OnlyWholePacketsCountAsLife) {
    goOnline();
    // A payload that never completes swallows the replies to the keep-alives.
    peer.deliver(saleClaiming("\0\0\x10\0") + "x");
    for (int ticks = 0; ticks < 10; ++ticks) {
        wait(GameConnection::kKeepAliveInterval);
        peer.deliver(encodePacket(qtx::MSGID_KEEPALIVE));
    }
    wait(2);
    EXPECT_FALSE(spinner || peer.isCalled());
    wait(1);
    EXPECT_TRUE(spinner);

    // The new connection starts with an empty buffer: the half-read payload of the old one does
    // not swallow the sale delivered below.
    peer.authenticate();
    wait(2.75);
    // The clock moves without a poll, so the keep-alive arrives at the same instant as the tick
    // that follows.
    clock.advance(0.25);
    peer.deliver(encodePacket(qtx::MSGID_KEEPALIVE));
    network.poll();  // a tick with no silence at all
    peer.deliver(sale(2));
    EXPECT_THAT(seen, ElementsAre("screen 2"));
    // The first opening asks for a login, the one after a lost connection for a re-entry.
    EXPECT_EQ(std::pair(logins, reentries), std::pair(1, 1));

    NetWorkManager::finishReconnecting();
    EXPECT_FALSE(spinner || NetWorkManager::isReconnecting());
}

TEST_F(GameConnectionTest, EveryDeadEndIsAnnouncedAndCanBeRetried) {
    using enum ConnectionFailure;
    // A port that nobody listens on is tried again at every tick, until the hundredth times the attempt out.
    NetWorkManager::connect(ScriptedPeer().address());
    ticks(99);
    EXPECT_THAT(failures, IsEmpty());
    ticks(1);
    ASSERT_EQ(failures.size(), 1u);
    NetWorkManager::retry();
    peer.authenticate(qtx::ERR_AUTHKEY_INVALID);
    NetWorkManager::retry();
    peer.accept();
    // The peer takes the opening and never answers it, so the attempt ends as Unreachable, just as
    // if nobody had listened.
    peer.receive();
    wait(GameConnection::kOpeningTimeout);
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(Unreachable, Refused, Unreachable));
    EXPECT_FALSE(spinner);

    // With the login screen open, a connection lost to silence is announced as LostAtLogin and not
    // reconnected. With it closed, the client tries to reconnect and, as nobody answers, ends with
    // CannotReconnect.
    NetWorkManager::events().isLoginScreenOpen = [] { return true; };
    goOnline();
    wait(100);
    EXPECT_FALSE(spinner || peer.isCalled());
    NetWorkManager::events().isLoginScreenOpen = [] { return false; };
    NetWorkManager::retry();
    peer.authenticate();
    // The retry after LostAtLogin counts as a login of its own and not as a re-entry.
    EXPECT_EQ(logins, 2);
    wait(100);
    EXPECT_THAT(failures, ElementsAre(LostAtLogin, CannotReconnect));
    EXPECT_FALSE(spinner);
}

TEST_F(GameConnectionTest, AReconnectionThatIsRefusedIsTriedAgainAtItsPace) {
    goOnline();
    wait(GameConnection::kSilenceLimit + GameConnection::kKeepAliveInterval);
    ASSERT_TRUE(spinner);
    // Each refusing gateway answers every keep-alive, so that the silence never grows past 3 s.
    for (int refusal = 0; refusal < 2; ++refusal) {
        peer.authenticate(qtx::ERR_AUTHKEY_INVALID);
        int seconds = 0;
        // The count is of whole seconds until the client calls again, and the limit of 100 ends
        // the loop if it never does. Keep-alives go out after seconds 3, 6, 9 and so on, so the 30
        // s come from the pace of reconnecting and not from the silence limit.
        for (; !peer.isCalled() && seconds < 100; ++seconds) {
            wait(1);
            if (seconds % 3 == 2) peer.deliver(encodePacket(qtx::MSGID_KEEPALIVE));
        }
        EXPECT_EQ(seconds, 30) << refusal;
    }
    peer.authenticate();
    EXPECT_EQ(reentries, 1);
    EXPECT_THAT(failures, ElementsAre(ConnectionFailure::Refused, ConnectionFailure::Refused));
}

TEST_F(GameConnectionTest, AResetEndsTheStreamAndAllReconnecting) {
    goOnline();
    // The reset happens inside the delivery of sale 1, ahead of the screen. That delivery still
    // runs to its end, but sale 2, which came in the same bytes, is dropped.
    const auto reset = fanOut.join(ReceiverRank::UIMessageList, [](const Inbound&) { NetWorkManager::resetGame(); });
    peer.deliver(sale(1) + sale(2));
    wait(100);
    EXPECT_THAT(seen, ElementsAre("screen 1"));
    EXPECT_FALSE(spinner || peer.isCalled());
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(GameConnectionTest, ASocketRetriesUntilItsOwnerGivesItUp) {
    SocketTCP socket;
    socket.connect("127.0.0.1", peer.port(), SocketTCP::Retry::On);
    const auto loseConnection = [&] {
        peer.accept();
        pollUntil([&] { return socket.isConnected(); });
        peer.hangUp();
        pollUntil([&] { return !socket.isConnected(); });
    };
    loseConnection();
    wait(SocketTCP::SOCKET_RECONNECT_TIME);
    // accept() here needs a second call from the socket, which shows that it reconnected by itself
    // after the first loss.
    loseConnection();
    socket.disconnect();
    wait(5);
    EXPECT_FALSE(peer.isCalled());
}

TEST_F(GameConnectionTest, AnAttemptThatIsGivenUpNeverConnects) {
    SocketTCP socket;
    const auto watching = socket.connected.connect([] { FAIL() << "the socket was given up"; });
    socket.connect("127.0.0.1", peer.port(), SocketTCP::Retry::On);
    // No poll comes between the two calls, so the attempt is given up while still under way. The
    // peer is listening, so a late success is possible and must not raise `connected`, nor may
    // Retry::On start another attempt.
    socket.disconnect();
    pollUntil([&] { return !io.busy(); });
    wait(SocketTCP::SOCKET_RECONNECT_TIME + 1);
    EXPECT_FALSE(socket.isConnected());
}

// A listener whose one waiting place is taken answers no further connection.
TEST_F(GameConnectionTest, AnUnansweredAttemptEndsAtItsHundredthTickWithItsCloseThenItsFailure) {
    using asio::ip::tcp;
    asio::io_context context;
    tcp::acceptor listener(context, {asio::ip::make_address("127.0.0.1"), 0});
    listener.listen(0);
    // This connection is never accepted and has to stay open through the whole test, as it holds
    // the one waiting place.
    tcp::socket waiting(context);
    waiting.connect(listener.local_endpoint());

    SocketTCP socket;
    std::vector<std::string> events;
    // All four events go into one list, so that their order shows and a stray `closed` or
    // `connected` would fail the test.
    socket.connected.connect([&] { events.push_back("connected"); }).detach();
    socket.close.connect([&] { events.push_back("close"); }).detach();
    socket.closed.connect([&] { events.push_back("closed"); }).detach();
    socket.connectFailure.connect([&](ConnectFailure) { events.push_back("failure"); }).detach();
    // The second round shows that a socket which timed out can be used again and counts its ticks
    // from the start.
    for (int attempt = 0; attempt < 2; ++attempt) {
        socket.connect("127.0.0.1", listener.local_endpoint().port());
        ticks(99);
        EXPECT_THAT(events, IsEmpty()) << attempt;
        ticks(1);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("close", "failure")) << attempt;
        EXPECT_FALSE(socket.isConnected());
        wait(SocketTCP::SOCKET_RECONNECT_TIME + 1);
        EXPECT_THAT(events, IsEmpty()) << "nothing follows with retry off";
    }

    // The time-out counts ticks, not the clock: a frame that stalls for a second is one tick, and so is a poll that
    // comes before the interval has passed since the last.
    socket.connect("127.0.0.1", listener.local_endpoint().port());
    clock.advance(5);
    io.poll();
    io.poll();
    clock.advance(SocketTCP::SOCKET_TICK_TIME / 2);
    io.poll();
    // These 98 ticks bring the count to 99, so the polls above have used up one tick between them,
    // although more than 5 s went by.
    ticks(98);
    EXPECT_THAT(events, IsEmpty());
    ticks(1);
    EXPECT_THAT(events, ElementsAre("close", "failure"));
}

}  // namespace
}  // namespace tarn::test
