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
///
/// An attempt is watched, from the moment its host is resolved, by a poll of `SOCKET_TICK_TIME`: each tick adds that
/// much to the time waited and tries again where the last try was refused, and the attempt fails once the ticks make
/// `SOCKET_CONNECT_FAIL_TIMEOUT` (the hundredth tick). The time-out counts ticks and is not measured on a clock: a poll
/// runs at most one tick, once its interval has passed, so a frame that stalls for a second is one tick, not a hundred.
class SocketTCP {
public:
    static constexpr double SOCKET_TICK_TIME = 0.01;
    static constexpr double SOCKET_RECONNECT_TIME = 1;
    static constexpr double SOCKET_CONNECT_FAIL_TIMEOUT = 1;

    /// Whether a failed attempt or a lost connection is followed by a new attempt.
    enum class Retry { Off, On };

    SocketTCP();
    ~SocketTCP();
    SocketTCP(const SocketTCP&) = delete;
    SocketTCP& operator=(const SocketTCP&) = delete;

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
    /// The handle was closed: an attempt timed out, before `connectFailure`, or the open connection ended, before
    /// `closed`.
    Signal<> close;
    /// The open connection ended, or disconnect() was called.
    Signal<> closed;
    /// An attempt timed out; `Refused` when its last try was turned away.
    Signal<ConnectFailure> connectFailure;
    /// Not one of the events: the attempt ends there, nothing is retried and the socket stays as it was, so that its
    /// owner can say so.
    Signal<> hostUnresolved;

private:
    class RetryTimer;
    class ConnectPoll;

    void startAttempt();
    void tryToConnect();
    void tick();
    void closeHandle();
    void scheduleRetry();

    TcpSocket m_tcp;
    std::string m_host;
    uint16_t m_port = 0;
    Retry m_retry = Retry::Off;
    std::shared_ptr<RetryTimer> m_pendingRetry;
    std::shared_ptr<ConnectPoll> m_connectPoll;
    /// The time that the ticks of the attempt in progress have counted.
    double m_waitConnect = 0;
    /// The last try of the attempt in progress was turned away, and waits for the next tick to be made again.
    bool m_refused = false;
    Traffic m_traffic;
};

}  // namespace tarn
