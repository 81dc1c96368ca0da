// The one connection to the game server. docs/network.md tells how it lives and recovers.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/Service.h"
#include "base/Signal.h"
#include "net/Inbound.h"

namespace tarn {

struct ConnectionEvents;
class GameConnection;
class ReviewTunnel;

/// The application makes one, after the Clock, the Runtime and the FanOut.
class NetWorkManager final : public Service<NetWorkManager> {
public:
    using OnReply = std::function<void(const Inbound&)>;
    using OnLost = std::function<void()>;

    NetWorkManager();
    ~NetWorkManager();

    /// A request that is sent while there is no connection is dropped.
    template <ClientMessage Request>
    static void sendMsg(const Request& request) {
        send(Request::kMessageId, &request, {}, {}).detach();
    }
    /// For an id that travels with an empty payload.
    static void sendMsg(msg::MSGID id) { send(static_cast<MessageId>(id), nullptr, {}, {}).detach(); }
    /// For a request whose type is known only at run time; `body` is null for an empty payload.
    static void sendMsg(MessageId id, const ProtoMessage* body) { send(id, body, {}, {}).detach(); }

    /// `onReply` gets the reply to this very request, a refusal too, after the caches and before the screens. When
    /// none can come any more (no connection, a lost one, 30 s without it), `onLost` runs instead, from a later poll.
    /// Neither runs once the subscription has ended: keep it with the screen, or detach it to outlive the screen.
    template <ClientMessage Request>
    static Subscription sendMsg(const Request& request, OnReply onReply, OnLost onLost = {}) {
        return send(Request::kMessageId, &request, std::move(onReply), std::move(onLost));
    }
    static Subscription sendMsg(msg::MSGID id, OnReply onReply, OnLost onLost = {}) {
        return send(static_cast<MessageId>(id), nullptr, std::move(onReply), std::move(onLost));
    }

    /// Starts a new connection to "host:port"; the port is 7000 when it is missing.
    static void connect(std::string_view ipStr);
    static bool isConnected();
    /// Whether a request of this id waits for its reply: from sending it until the reply, its loss or 30 s.
    static bool isAwaiting(MessageId request);
    /// Tries again after a ConnectionFailure.
    static void retry();
    /// Cuts the connection for good and asks for a restart from the splash screen.
    static void resetGame();

    /// From a lost connection until finishReconnecting(), which also takes the spinner away.
    static bool isReconnecting();
    static void finishReconnecting();

    /// Needs "net/ConnectionEvents.h".
    static ConnectionEvents& events();

    /// Runs the timers. Once a frame, after the poll of the IoLoop, in which messages are delivered.
    void poll();

    GameConnection& connection() { return *m_connection; }

private:
    static Subscription send(MessageId id, const ProtoMessage* request, OnReply onReply, OnLost onLost);

    std::unique_ptr<GameConnection> m_connection;
    std::unique_ptr<ReviewTunnel> m_tunnel;
};

}  // namespace tarn
