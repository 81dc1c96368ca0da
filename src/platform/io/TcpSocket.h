// A TCP connection that never blocks, driven by the IoLoop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tarn {

enum class ConnectFailure { Unresolved, Refused, TimedOut };

/// A callback may close, reconnect or destroy its socket.
class TcpSocket {
public:
    struct Callbacks {
        /// The host's addresses are known, and the first is being tried.
        std::function<void()> resolved;
        std::function<void()> connected;
        std::function<void(ConnectFailure)> failed;
        /// The bytes are valid during the call.
        std::function<void(std::string_view)> received;
        /// The peer or the network ended the connection. All bytes sent before that have been received.
        std::function<void()> closed;
    };

    /// The seconds that looking up a name may take.
    static constexpr double kResolveTimeout = 10;

    TcpSocket() = default;
    ~TcpSocket() { close(); }
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Gives up any earlier connection. The host's addresses are tried in turn, IPv6 first, for `timeout` seconds in
    /// all.
    void connect(const std::string& host, uint16_t port, double timeout, Callbacks callbacks);
    /// Bytes leave in the order given; what the system cannot take yet waits here. Dropped when not connected.
    void send(std::string_view bytes);
    /// Ends the attempt or the connection. No callback follows.
    void close();

    bool connected() const;
    /// This end's port; 0 when not connected.
    uint16_t localPort() const;

private:
    class Connection;
    std::shared_ptr<Connection> m_connection;
};

}  // namespace tarn
