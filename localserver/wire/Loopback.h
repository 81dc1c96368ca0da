// Non-blocking TCP on 127.0.0.1, for the local server and the scripted peers of the tests.
#pragma once

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Error.h"

namespace tarn::server {

inline constexpr const char* kLoopbackHost = "127.0.0.1";

class LoopbackSocket {
public:
    /// On a free port.
    static LoopbackSocket listen() {
        LoopbackSocket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::bind(socket.m_handle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket.m_handle, SOMAXCONN) != 0) {
            fail("cannot listen on loopback: {}", std::strerror(errno));
        }
        return socket;
    }

    LoopbackSocket(LoopbackSocket&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}
    LoopbackSocket& operator=(LoopbackSocket&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~LoopbackSocket() {
        if (m_handle >= 0) ::close(m_handle);
    }

    int handle() const { return m_handle; }
    uint16_t port() const { return portBy(::getsockname); }
    uint16_t peerPort() const { return portBy(::getpeername); }

    std::optional<LoopbackSocket> accept() const {
        const int handle = ::accept4(m_handle, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (handle < 0) return std::nullopt;
        const int on = 1;
        ::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return LoopbackSocket(handle);
    }

    /// What has arrived, which may be empty; nothing once the connection has ended.
    std::optional<std::string> read() const {
        char buffer[16 * 1024];
        const ssize_t count = ::recv(m_handle, buffer, sizeof buffer, 0);
        if (count > 0) return std::string(buffer, count);
        return count < 0 && (errno == EAGAIN || errno == EINTR) ? std::optional(std::string()) : std::nullopt;
    }

    /// How many of the bytes are off our hands. A broken connection swallows all.
    size_t write(std::string_view bytes) const {
        const ssize_t count = ::send(m_handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count >= 0) return count;
        return errno == EAGAIN || errno == EINTR ? 0 : bytes.size();
    }

    /// Whether there is something to read or to accept within that time.
    bool waitForInput(int milliseconds) const {
        pollfd wanted{m_handle, POLLIN, 0};
        return ::poll(&wanted, 1, milliseconds) > 0;
    }

private:
    explicit LoopbackSocket(int handle) : m_handle(handle) {}

    uint16_t portBy(int (*ask)(int, sockaddr*, socklen_t*)) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ask(m_handle, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    int m_handle;
};

}  // namespace tarn::server
