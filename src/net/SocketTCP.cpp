#include "net/SocketTCP.h"

#include <limits>

#include "base/Clock.h"
#include "base/Log.h"
#include "platform/io/IoLoop.h"

namespace tarn {

class SocketTCP::RetryTimer final : public IoSource {
public:
    explicit RetryTimer(SocketTCP& socket) : m_socket(socket) {}

    void poll() override {
        if (Clock::current().steady() >= m_due) m_socket.startAttempt();
    }
    bool busy() const override { return false; }

private:
    SocketTCP& m_socket;
    double m_due = Clock::current().steady() + SOCKET_RECONNECT_TIME;
};

/// Runs a tick once `SOCKET_TICK_TIME` has passed since the one before, at most one a poll: the time-out counts ticks,
/// so a frame that stalls for a second is one tick of it, not a hundred.
class SocketTCP::ConnectPoll final : public IoSource {
public:
    explicit ConnectPoll(SocketTCP& socket) : m_socket(socket) {}

    void poll() override {
        const double now = Clock::current().steady();
        if (now < m_next) return;
        m_next = now + SOCKET_TICK_TIME;
        m_socket.tick();  // which may end the attempt, and with it this poll
    }
    bool busy() const override { return false; }

private:
    SocketTCP& m_socket;
    double m_next = Clock::current().steady() + SOCKET_TICK_TIME;
};

SocketTCP::SocketTCP() = default;
SocketTCP::~SocketTCP() = default;

void SocketTCP::connect(std::string host, uint16_t port, Retry retry) {
    m_host = std::move(host);
    m_port = port;
    m_retry = retry;
    startAttempt();
}

void SocketTCP::send(std::string_view bytes) {
    if (!isConnected()) fail("SocketTCP is not connected.");
    m_traffic.bytesSent += bytes.size();
    m_tcp.send(bytes);
}

void SocketTCP::disconnect() {
    m_retry = Retry::Off;
    m_pendingRetry.reset();
    m_connectPoll.reset();
    m_tcp.close();
    closed.emit();
}

void SocketTCP::startAttempt() {
    m_pendingRetry.reset();
    m_waitConnect = 0;
    m_connectPoll.reset();
    tryToConnect();
}

void SocketTCP::tryToConnect() {
    m_refused = false;
    TcpSocket::Callbacks callbacks;
    // The ticks begin once the host is resolved, which may take a while of its own.
    callbacks.resolved = [this] {
        if (m_connectPoll) return;
        m_connectPoll = std::make_shared<ConnectPoll>(*this);
        IoLoop::current().watch(m_connectPoll);
    };
    callbacks.connected = [this] {
        m_connectPoll.reset();
        m_traffic = {.localPort = m_tcp.localPort()};
        connected.emit();
    };
    callbacks.failed = [this](ConnectFailure failure) {
        if (failure != ConnectFailure::Unresolved) {
            m_refused = true;
            return;
        }
        m_connectPoll.reset();
        hostUnresolved.emit();
    };
    callbacks.received = [this](std::string_view bytes) {
        m_traffic.bytesReceived += bytes.size();
        data.emit(bytes);
    };
    callbacks.closed = [this] {
        closeHandle();
        scheduleRetry();
        closed.emit();
    };
    // The ticks time the attempt out.
    m_tcp.connect(m_host, m_port, std::numeric_limits<double>::infinity(), std::move(callbacks));
}

void SocketTCP::tick() {
    m_waitConnect += SOCKET_TICK_TIME;
    if (m_waitConnect >= SOCKET_CONNECT_FAIL_TIMEOUT) {
        m_waitConnect = 0;
        const ConnectFailure failure = m_refused ? ConnectFailure::Refused : ConnectFailure::TimedOut;
        closeHandle();
        scheduleRetry();
        connectFailure.emit(failure);
    } else if (m_refused) {
        tryToConnect();
    }
}

void SocketTCP::closeHandle() {
    m_tcp.close();
    m_connectPoll.reset();
    close.emit();
}

void SocketTCP::scheduleRetry() {
    if (m_retry == Retry::Off) return;
    logInfo("SocketTCP._reconnect");
    m_pendingRetry = std::make_shared<RetryTimer>(*this);
    IoLoop::current().watch(m_pendingRetry);
}

}  // namespace tarn
