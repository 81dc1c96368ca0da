// The workings behind NetWorkManager: handshake, dispatch, keep-alive and reconnection.
#pragma once

#include <optional>
#include <string_view>

#include "net/ConnectionEvents.h"
#include "net/NetWorkResponse.h"
#include "net/Packet.h"
#include "net/PendingRequests.h"
#include "net/SocketTCP.h"

namespace tarn {

class GameConnection {
public:
    static constexpr uint16_t kDefaultPort = 7000;
    static constexpr double kKeepAliveInterval = 3;
    /// Whole seconds; exactly this long is still allowed.
    static constexpr int64_t kSilenceLimit = 30;
    /// While reconnecting, a tick makes a new attempt when the silence, or the time since the last attempt when that is
    /// longer, is a multiple of this.
    static constexpr int64_t kReconnectModulus = 10;
    /// The seconds from connect() until a gateway that has not answered counts as unreachable.
    static constexpr double kOpeningTimeout = 15;
    /// The seconds of reconnecting after which the player is told.
    static constexpr double kReconnectPatience = 60;

    GameConnection();

    void connect(std::string_view ipStr);
    void send(MessageId id, const ProtoMessage* request, std::shared_ptr<PendingRequests::Callbacks> callbacks);
    void retry();
    void resetGame();
    void finishReconnecting();
    void poll();

    /// Takes the next bytes of the server's stream.
    void onData(std::string_view bytes);

    bool isConnected() const { return m_socket.isConnected(); }
    bool isReconnecting() const { return m_phase == Phase::Reconnecting; }
    Traffic traffic() const { return m_socket.traffic(); }
    const PendingRequests& pending() const { return m_pending; }

    ConnectionEvents events;

private:
    enum class Phase {
        Idle,     ///< nothing happens unasked: before the first connection, after a failure and after a reset
        Opening,  ///< until the gateway accepts a connection that leads to the login screen
        Online,
        Reconnecting,  ///< until the role is back in the game
    };

    void sendAuth();
    void onAuthenticated(bool accepted);
    void onConnectFailed();
    void onClosed();
    void dropUnreadableStream();
    void dispatch(const Packet& packet);

    void sendKeepAlive();
    void watchSilence(double tickTime);
    void startReconnecting();
    void reConnect();
    void giveUp(ConnectionFailure failure);
    void announce(ConnectionFailure failure);
    void forgetStream();

    SocketTCP m_socket;
    PacketReader m_reader;
    NetWorkResponse m_responses;
    PendingRequests m_pending;
    /// Of the request that the message being delivered answers.
    std::shared_ptr<PendingRequests::Callbacks> m_requester;
    Subscription m_requesterTurn;

    Phase m_phase = Phase::Idle;
    /// When the player is told that this phase does not end; empty once that has happened.
    std::optional<double> m_deadline;
    std::optional<double> m_nextKeepAlive;
    double m_lastReceiveTime = 0;
    double m_lastAttemptTime = 0;
};

}  // namespace tarn
