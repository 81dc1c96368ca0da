#include "net/SocketTCP.h"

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
    m_tcp.close();
    closed.emit();
}

void SocketTCP::startAttempt() {
    m_pendingRetry.reset();
    TcpSocket::Callbacks callbacks;
    callbacks.connected = [this] {
        m_traffic = {.localPort = m_tcp.localPort()};
        connected.emit();
    };
    callbacks.failed = [this](ConnectFailure failure) {
        if (failure != ConnectFailure::Unresolved) scheduleRetry();
        connectFailure.emit(failure);
    };
    callbacks.received = [this](std::string_view bytes) {
        m_traffic.bytesReceived += bytes.size();
        data.emit(bytes);
    };
    callbacks.closed = [this] {
        scheduleRetry();
        closed.emit();
    };
    m_tcp.connect(m_host, m_port, SOCKET_CONNECT_FAIL_TIMEOUT, std::move(callbacks));
}

void SocketTCP::scheduleRetry() {
    if (m_retry == Retry::Off) return;
    logInfo("SocketTCP._reconnect");
    m_pendingRetry = std::make_shared<RetryTimer>(*this);
    IoLoop::current().watch(m_pendingRetry);
}

}  // namespace tarn
