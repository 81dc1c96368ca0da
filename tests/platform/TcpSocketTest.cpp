/*
 * Drives a TcpSocket against a real listener on the loopback address. The peer's side uses
 * blocking asio calls on a context that is never run, while the socket under test moves only when
 * the loop is polled. Its callbacks write into one list of events and one failure, which the tests
 * compare with the expected order. Time limits follow the stepped clock, so a test reaches them by
 * advancing it and polling again.
 */
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include "platform/io/TcpSocket.h"
#include "tests/platform/Polling.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {

using asio::ip::tcp;
using testing::ElementsAre;

struct TcpSocketTest : testing::Test, test::Polling {
    uint16_t listen(const char* address = "127.0.0.1") {
        // Port 0 lets the system pick a free port, which the caller learns from the return value.
        listener = tcp::acceptor(peerContext, {asio::ip::make_address(address), 0});
        return listener.local_endpoint().port();
    }

    TcpSocket::Callbacks recording() {
        return {.connected = [this] { events.push_back("connected"); },
                .failed = [this](ConnectFailure why) { failure = why; },
                .received = [this](std::string_view bytes) { events.emplace_back(bytes); },
                .closed = [this] { events.push_back("closed"); }};
    }

    void connect(const std::string& host, uint16_t port) {
        socket.connect(host, port, 1, recording());
        // Returns once the loop is idle, whether the attempt succeeded or failed, so tests must
        // look at which it was.
        settle();
    }

    asio::io_context peerContext;
    // Built from peerContext, which must therefore be declared before it.
    tcp::acceptor listener{peerContext};
    TcpSocket socket;
    std::vector<std::string> events;
    std::optional<ConnectFailure> failure;
};

TEST_F(TcpSocketTest, ConnectsByNameAndDeliversTheLastBytesBeforeTheEnd) {
    connect("localhost", listen());
    // Without this, a name that does not resolve would leave accept() waiting for ever.
    ASSERT_TRUE(socket.connected()) << "localhost has no address here (is /etc/hosts missing?)";
    // The accepted socket is a temporary, so it closes right after sending, and the bytes and the
    // end arrive close together.
    listener.accept().send(asio::buffer("bye", 3));
    pollUntil([&] { return !socket.connected(); });
    EXPECT_THAT(events, ElementsAre("connected", "bye", "closed"));
}

TEST_F(TcpSocketTest, ConnectsOverIpv6) {
    uint16_t port = 0;
    try {
        port = listen("::1");
    } catch (const std::system_error&) {
        GTEST_SKIP() << "no IPv6 loopback";
    }
    connect("::1", port);
    EXPECT_TRUE(socket.connected());
}

TEST_F(TcpSocketTest, KeepsWhatThePeerCannotTakeYetInOrder) {
    connect("127.0.0.1", listen());
    tcp::socket peer = listener.accept();
    // 24 << 20 is 25,165,824 bytes, meant to exceed what the system buffers while the peer reads
    // nothing; the rest has to wait on the sender's side.
    const std::string bulk(24 << 20, 'x');
    socket.send(bulk);
    socket.send("end");
    EXPECT_TRUE(io.busy());

    std::string arrived;
    pollUntil([&] {
        // Only as much as has arrived is asked for, so the read never blocks the thread that must
        // also poll the sender. With nothing there, the empty buffer reads 0 bytes.
        std::string piece(peer.available(), '\0');
        arrived.append(piece, 0, peer.read_some(asio::buffer(piece)));
        return arrived.size() >= bulk.size() + 3;
    });
    // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
    EXPECT_TRUE(arrived == bulk + "end");
    EXPECT_FALSE(io.busy());
}

TEST_F(TcpSocketTest, SaysWhyAnAttemptFailed) {
    const uint16_t port = listen();
    // The port was free a moment ago and now has no listener, so the system refuses the
    // connection.
    listener.close();
    connect("127.0.0.1", port);
    EXPECT_EQ(failure, ConnectFailure::Refused);
    connect("no such..host", port);
    EXPECT_EQ(failure, ConnectFailure::Unresolved);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(TcpSocketTest, AnUnansweredAttemptTimesOutOnTheClock) {
    const uint16_t port = listen();
    listener.listen(0);  // one waiting connection fills the queue, and the next is not answered
    tcp::socket waiting(peerContext);
    waiting.connect(listener.local_endpoint());

    socket.connect("127.0.0.1", port, 1, recording());
    // The limit is 1 second: at 0.75 the attempt must still be pending, and 0.25 more reaches the
    // limit exactly, as both are exact binary fractions.
    clock.advance(0.75);
    io.poll();
    EXPECT_TRUE(io.busy());
    clock.advance(0.25);
    io.poll();
    EXPECT_EQ(failure, ConnectFailure::TimedOut);
    EXPECT_FALSE(io.busy());
}

TEST_F(TcpSocketTest, NoCallbackFollowsACloseEvenFromInsideOne) {
    const uint16_t port = listen();
    socket.connect("localhost", port, 1, recording());
    // Closed before the loop has polled, so this attempt may report neither success nor failure.
    socket.close();

    auto doomed = std::make_unique<TcpSocket>();
    TcpSocket::Callbacks callbacks = recording();
    callbacks.received = [&](std::string_view) {
        // Destroys the socket while its own callback is running; the loop must not touch it
        // afterwards.
        doomed.reset();
        fail("and a faulty handler");
    };
    doomed->connect("127.0.0.1", port, 1, callbacks);
    settle();
    const test::ExpectedErrors errors;
    listener.accept().send(asio::buffer("bye", 3));
    pollUntil([&] { return !doomed; });
    // One more turn gives a stray "closed" the chance to show up.
    io.poll();
    // The single "connected" belongs to the doomed socket; the first one has added nothing.
    EXPECT_THAT(events, ElementsAre("connected"));
    EXPECT_FALSE(failure);
    EXPECT_EQ(errors.messages.size(), 1u);
}

}  // namespace
}  // namespace tarn
