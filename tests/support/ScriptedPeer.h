// A server on loopback that does only what the test tells it, byte by byte if need be.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "localserver/wire/Loopback.h"
#include "net/GameConnection.h"
#include "net/NetWorkManager.h"
#include "platform/io/IoLoop.h"
#include "proto/qtx.pb.h"

namespace tarn::test {

/// Polls the IoLoop, with no step of the Clock. Fails when the condition has not come true after ten real seconds.
template <class Condition>
void pollUntil(Condition done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) fail("waited for the network in vain");
        std::this_thread::yield();
        IoLoop::current().poll();
    }
}

/// Every call that waits keeps the client's IoLoop running.
class ScriptedPeer {
public:
    struct Received {
        MessageId id;
        std::string payload;
    };

    uint16_t port() const { return m_listener.port(); }
    std::string address() const { return fmt::format("{}:{}", server::kLoopbackHost, port()); }

    /// Waits for the next connection, and forgets the one before.
    void accept() {
        pollUntil([&] { return (m_socket = m_listener.accept()).has_value(); });
        m_reader.clear();
    }
    bool isCalled() const { return m_listener.waitForInput(0); }
    void hangUp() { m_socket.reset(); }

    /// The next packet other than a keep-alive.
    Received receive() {
        std::optional<Packet> packet;
        pollUntil([&] {
            m_reader.append(m_socket.value().read().value_or(""));
            packet = m_reader.next();
            return packet && packet->id != qtx::MSGID_KEEPALIVE;
        });
        return {packet->id, std::string(packet->payload)};
    }
    template <ClientMessage Request>
    Request expect() {
        const Received packet = receive();
        Request request;
        if (packet.id != Request::kMessageId || !request.ParsePartialFromString(packet.payload)) {
            fail("expected {} but received {}", messageIdName(Request::kMessageId), messageIdName(packet.id));
        }
        return request;
    }
    /// The next bytes as they are, for a client that speaks no packets.
    std::string receiveBytes() {
        std::string bytes;
        pollUntil([&] { return !(bytes = m_socket.value().read().value_or("")).empty(); });
        return bytes;
    }

    void send(std::string_view bytes) {
        pollUntil([&] {
            bytes.remove_prefix(m_socket.value().write(bytes));
            return bytes.empty();
        });
    }
    /// Sends on the game connection, and returns once the client has handled the bytes.
    void deliver(std::string_view bytes) {
        const GameConnection& client = NetWorkManager::current().connection();
        const uint64_t total = client.traffic().bytesReceived + bytes.size();
        send(bytes);
        pollUntil([&] { return !client.isConnected() || client.traffic().bytesReceived >= total; });
    }
    template <ServerMessage Message>
    void deliver(const Message& message) {
        deliver(encodePacket(message));
    }

    static std::string verdict(int result = qtx::ERR_OK) {
        qtx::MSG_AUTHENTICATE_RESP reply;
        reply.set_result(result);
        return encodePacket(reply);
    }
    /// Accepts a game connection and answers its authentication. Returns the key that it gave.
    std::string authenticate(int result = qtx::ERR_OK) {
        accept();
        const std::string key = expect<qtx::MSG_AUTHENTICATE_REQ>().authkey();
        deliver(verdict(result));
        return key;
    }

private:
    server::LoopbackSocket m_listener = server::LoopbackSocket::listen();
    std::optional<server::LoopbackSocket> m_socket;
    PacketReader m_reader;
};

}  // namespace tarn::test
