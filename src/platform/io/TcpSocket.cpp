/*
 * Puts a non-blocking TCP connection behind a small handle. connect() makes a Connection,
 * registers it with the IoLoop and starts it; Asio's handlers then note how the look-up and the
 * attempt went. Connection::poll() reads those notes, moves the state from Connecting to Open or
 * Ended, and sends and receives while it is open. The handle drops its Connection on close(), but
 * the loop or a pending handler may hold it a little longer, so end() is what silences it.
 */
#include "platform/io/TcpSocket.h"

#include <algorithm>
#include <array>
#include <optional>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/Clock.h"
#include "platform/io/IoLoop.h"

namespace tarn {

using asio::ip::tcp;

/// One attempt and the connection that comes of it. Asio's handlers only note outcomes; poll() makes the calls.
class TcpSocket::Connection final : public IoSource, public std::enable_shared_from_this<Connection> {
public:
    enum class State { Connecting, Open, Ended };

    Connection(asio::io_context& context, double timeout, Callbacks callbacks)
        : m_resolver(context), m_socket(context), m_timeout(timeout), m_callbacks(std::move(callbacks)) {}

    State state() const { return m_state; }
    // After an error the endpoint is a default one, whose port is 0.
    uint16_t localPort() const {
        std::error_code ignored;
        return m_socket.local_endpoint(ignored).port();
    }
    bool busy() const override { return m_state == State::Connecting || !m_unsent.empty(); }

    // Needs the connection to be owned by a shared_ptr already, because the handlers take their
    // references from it; the constructor could not do this.
    void start(const std::string& host, uint16_t port) {
        std::error_code notAnAddress;
        const auto address = asio::ip::make_address(host, notAnAddress);
        if (!notAnAddress) return connectTo({tcp::endpoint(address, port)});

        m_deadline = Clock::current().steady() + kResolveTimeout;
        // The weak reference lets a closed connection go while a slow look-up is still running. A
        // failed look-up gives an empty result, which connectTo() notes as Unresolved.
        m_resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                 [weak = weak_from_this()](std::error_code, const tcp::resolver::results_type& found) {
                                     if (const auto self = weak.lock()) self->connectTo({found.begin(), found.end()});
                                 });
    }

    // The state is tested anew before each step: a fresh connection sends and receives in the same
    // poll, and one that a callback has closed does nothing more.
    void poll() override {
        if (m_state == State::Connecting) pollAttempt();
        if (m_state == State::Open) flush();
        if (m_state == State::Open) receive();
    }

    void send(std::string_view bytes) {
        m_unsent += bytes;
        flush();
    }

    // Handlers that still run after this change nothing visible: connectTo() returns unless the
    // state is Connecting, and poll() reads the noted outcomes in that state alone.
    void end() {
        m_state = State::Ended;
        m_unsent.clear();
        m_resolver.cancel();
        std::error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_both, ignored);
        m_socket.close(ignored);
    }

private:
    /// So that a peer which never stops sending cannot hold the frame.
    static constexpr int kMaxReadsPerPoll = 64;

    void connectTo(std::vector<tcp::endpoint> endpoints) {
        if (m_state != State::Connecting) return;
        if (endpoints.empty()) {
            m_failure = ConnectFailure::Unresolved;
            return;
        }
        // Keeps the resolver's order within each family: v4a, v6a, v4b, v6b becomes v6a, v6b, v4a,
        // v4b.
        std::ranges::stable_partition(endpoints, [](const tcp::endpoint& at) { return at.address().is_v6(); });
        m_resolved = true;
        // Starts a second period, shared by all addresses. With a timeout of 5, a name may take up
        // to 10 seconds to look up and its addresses 5 more.
        m_deadline = Clock::current().steady() + m_timeout;
        // The operation goes on using the socket until its handler has run, so the handler owns it.
        asio::async_connect(m_socket, endpoints,
                            [self = shared_from_this()](std::error_code error, const tcp::endpoint&) {
                                self->m_established = !error;
                                // Asio gives an error after the last address has failed, so one
                                // refusing address does not end the attempt.
                                if (error) self->m_failure = ConnectFailure::Refused;
                            });
        notify(m_callbacks.resolved);
    }

    void pollAttempt() {
        // Looked at before the clock, so a connection made in time still counts when the poll
        // comes late.
        if (m_established) {
            std::error_code ignored;
            // Without this, the plain reads and writes below could hold up the frame.
            m_socket.non_blocking(true, ignored);
            m_socket.set_option(tcp::no_delay(true), ignored);
            // Set before the callback, because TcpSocket::send() drops bytes unless the state is
            // Open.
            m_state = State::Open;
            notify(m_callbacks.connected);
        } else if (m_failure || Clock::current().steady() >= m_deadline) {
            // Ends first, so that the callback finds the socket unconnected and may connect again.
            // With no failure noted, the deadline has passed, and m_resolved tells which of the
            // two periods it was.
            end();
            const auto late = m_resolved ? ConnectFailure::TimedOut : ConnectFailure::Unresolved;
            notify(m_callbacks.failed, m_failure.value_or(late));
        }
    }

    void flush() {
        if (m_unsent.empty()) return;
        std::error_code error;
        // Removes what the system took: if it accepts 60 of 100 bytes, 40 wait for the next poll.
        m_unsent.erase(0, m_socket.write_some(asio::buffer(m_unsent), error));
        // A broken connection is reported by the read that comes to its end.
        if (error && error != asio::error::would_block) m_unsent.clear();
    }

    // At most 64 reads of 64 KiB, so 4 MiB, in one poll. The state is tested before each read
    // because the `received` callback may close the socket.
    void receive() {
        for (int i = 0; i < kMaxReadsPerPoll && m_state == State::Open; ++i) {
            std::error_code error;
            const size_t count = m_socket.read_some(asio::buffer(m_buffer), error);
            if (error == asio::error::would_block) return;
            // The peer's orderly end also arrives as an error, after its last bytes have been
            // read.
            if (error) {
                end();
                notify(m_callbacks.closed);
            } else {
                notify(m_callbacks.received, std::string_view(m_buffer.data(), count));
            }
        }
    }

    template <class Callback, class... Args>
    static void notify(const Callback& callback, Args... args) {
        if (callback) guarded(callback, args...);
    }

    tcp::resolver m_resolver;
    tcp::socket m_socket;
    double m_timeout;
    Callbacks m_callbacks;
    State m_state = State::Connecting;
    double m_deadline = 0;
    bool m_resolved = false;
    bool m_established = false;
    std::optional<ConnectFailure> m_failure;
    std::string m_unsent;
    std::array<char, 64 * 1024> m_buffer;
};

void TcpSocket::connect(const std::string& host, uint16_t port, double timeout, Callbacks callbacks) {
    // Silences the old connection before the new one exists, so callbacks of the two do not mix.
    close();
    IoLoop& loop = IoLoop::current();
    m_connection = std::make_shared<Connection>(loop.context(), timeout, std::move(callbacks));
    loop.watch(m_connection);
    m_connection->start(host, port);
}

void TcpSocket::send(std::string_view bytes) {
    if (connected()) m_connection->send(bytes);
}

void TcpSocket::close() {
    // The member is emptied first, so a second close() does nothing.
    if (const auto connection = std::exchange(m_connection, nullptr)) connection->end();
}

bool TcpSocket::connected() const {
    return m_connection && m_connection->state() == Connection::State::Open;
}

uint16_t TcpSocket::localPort() const {
    return connected() ? m_connection->localPort() : 0;
}

}  // namespace tarn
