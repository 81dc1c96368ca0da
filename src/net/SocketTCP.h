// A TCP connection that tells its owner what happens through events. It knows nothing of packets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "platform/io/TcpSocket.h"

namespace tarn {

/// Of one connection, from its start. With the peer's counts it tells exactly when nothing is in flight.
struct Traffic {
    uint16_t localPort = 0;  ///< 0 while there is no connection
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;

    bool operator==(const Traffic&) const = default;
};

/// Listeners may send, disconnect and connect, but must not destroy the socket.
class SocketTCP {
public:
    static constexpr double SOCKET_RECONNECT_TIME = 1;
    static constexpr double SOCKET_CONNECT_FAIL_TIMEOUT = 1;

    /// Whether a failed attempt or a lost connection is followed by a new attempt.
    enum class Retry { Off, On };

    /// Gives up any earlier connection, without an event.
    void connect(std::string host, uint16_t port, Retry retry = Retry::Off);
    /// Fails unless connected.
    void send(std::string_view bytes);
    /// Ends the connection, the attempt or the wait for a retry. `closed` is the last event.
    void disconnect();

    bool isConnected() const { return m_tcp.connected(); }
    Traffic traffic() const { return isConnected() ? m_traffic : Traffic{}; }

    Signal<> connected;
    Signal<std::string_view> data;
    /// The open connection ended, or disconnect() was called.
    Signal<> closed;
    /// A host that cannot be resolved is never retried.
    Signal<ConnectFailure> connectFailure;

private:
    class RetryTimer;

    void startAttempt();
    void scheduleRetry();

    TcpSocket m_tcp;
    std::string m_host;
    uint16_t m_port = 0;
    Retry m_retry = Retry::Off;
    std::shared_ptr<RetryTimer> m_pendingRetry;
    Traffic m_traffic;
};

}  // namespace tarn
