/*
 * Accepts game and tunnel connections, cuts their bytes into packets and answers them: game
 * packets go to the connection's own answer, tunnel packets carry HTTP requests. The usual round
 * is awaited, which says what to poll for, then serve, which accepts, reads, flushes and closes.
 * With sync, a caller instead waits until a given number of bytes has come in from one client
 * port. Ending is a flag: a marked connection stays until closeEnded finds its unsent bytes gone,
 * so last words such as a refusal still go out.
 */
#include "localserver/wire/Gateway.h"

#include "localserver/core/World.h"
#include "localserver/wire/HttpServer.h"
#include "proto/qtx.pb.h"

namespace tarn::server {
namespace {

constexpr int kSyncPatienceMilliseconds = 20'000;

template <class Message>
Message parse(std::string_view payload) {
    Message message;
    message.ParsePartialFromArray(payload.data(), static_cast<int>(payload.size()));
    return message;
}

}  // namespace

// Counts the bytes as sent once they are queued, whether or not the socket has taken them yet;
// sync reports this number. A silent connection neither queues nor counts.
void Gateway::Connection::sendPacket(std::string_view packet) {
    if (silent) return;
    unsent += packet;
    bytesSent += packet.size();
    flush();
}

void Gateway::Connection::flush() {
    // Drops as many bytes as the socket took and keeps the rest for a later flush.
    if (!unsent.empty()) unsent.erase(0, socket.write(unsent));
}

std::vector<pollfd> Gateway::awaited() const {
    std::vector<pollfd> handles{{m_gameListener.handle(), POLLIN, 0}, {m_tunnelListener.handle(), POLLIN, 0}};
    for (const Connection& connection : m_connections) {
        // Output is awaited just while bytes are left over, as a writable socket would otherwise
        // wake the poll at once. A connection with nothing to await is left out.
        const int events = (readsUnasked(connection) ? POLLIN : 0) | (connection.unsent.empty() ? 0 : POLLOUT);
        if (events != 0) handles.push_back({connection.socket.handle(), static_cast<short>(events), 0});
    }
    return handles;
}

void Gateway::serve() {
    // In lockstep even a refusal of the connection has its fixed moment.
    if (!m_lockstep || mood != Mood::Down) accept(m_gameListener, false);
    accept(m_tunnelListener, true);
    for (Connection& connection : m_connections) {
        if (readsUnasked(connection)) read(connection);
        connection.flush();
    }
    // Comes after the flushes, so a connection whose last bytes have just left is closed in the
    // same round.
    closeEnded();
}

// Returns how many bytes were sent to the client once its own have all been read, or nothing if
// its connection is already closed. If the client has sent 120 bytes and 80 have arrived, it
// waits, reads and looks again. The connection is looked up anew in each round, because closeEnded
// may have removed it.
std::optional<uint64_t> Gateway::sync(uint16_t clientPort, uint64_t bytesSent) {
    while (true) {
        accept(m_gameListener, false);
        closeEnded();
        const auto connection = std::ranges::find_if(
            m_connections, [&](const Connection& other) { return !other.isTunnel && other.clientPort == clientPort; });
        const bool known = connection != m_connections.end();
        if (!known && m_closedPorts.contains(clientPort)) return std::nullopt;
        if (known && (connection->ending || connection->bytesReceived >= bytesSent)) return connection->bytesSent;

        // Until the connection is known, the wait is on the listener that will bring it.
        if (!(known ? connection->socket : m_gameListener).waitForInput(kSyncPatienceMilliseconds)) {
            fail("the bytes from port {} have not arrived", clientPort);
        }
        if (known) read(*connection);
    }
}

// Moves a game connection onto a newly made socket. The old entry keeps its port, byte counts,
// reader and authentication and takes over the new socket; the new entry is left with the old
// socket and is erased.
void Gateway::adopt(uint16_t oldPort, uint16_t newPort) {
    const auto from = [&](uint16_t port) {
        return std::ranges::find_if(
            m_connections, [&](const Connection& other) { return !other.isTunnel && other.clientPort == port; });
    };
    for (accept(m_gameListener, false); from(newPort) == m_connections.end(); accept(m_gameListener, false)) {
        if (!m_gameListener.waitForInput(kSyncPatienceMilliseconds)) fail("no connection came from port {}", newPort);
    }
    const auto shared = from(oldPort), fresh = from(newPort);
    if (shared == m_connections.end()) fail("no game connection comes from port {}", oldPort);
    // The client goes on naming the connection by the port that it was made from.
    std::swap(shared->socket, fresh->socket);
    m_connections.erase(fresh);  // closes the shared socket here only
}

void Gateway::discardUnread() {
    for (Connection& connection : m_connections) {
        // Reads until nothing is waiting or the socket has ended. These bytes reach no reader and
        // are not added to bytesReceived.
        for (auto bytes = connection.socket.read(); bytes && !bytes->empty(); bytes = connection.socket.read()) {
        }
    }
}

void Gateway::dropGameConnections() {
    // Tunnels stay open, and a game connection with unsent bytes lasts until they are flushed.
    for (Connection& connection : m_connections) connection.ending |= !connection.isTunnel;
    closeEnded();
}

void Gateway::silenceGameConnections() {
    for (Connection& connection : m_connections) connection.silent |= !connection.isTunnel;
}

void Gateway::accept(const LoopbackSocket& listener, bool isTunnel) {
    while (auto socket = listener.accept()) {
        Connection& connection = m_connections.emplace_back(std::move(*socket), isTunnel);
        // While the mood is Down, a connection is accepted and marked to end at once; having
        // nothing unsent, it goes at the next closeEnded.
        connection.ending = mood == Mood::Down;
        m_closedPorts.erase(connection.clientPort);
    }
}

void Gateway::read(Connection& connection) {
    const std::optional<std::string> bytes = connection.socket.read();
    if (!bytes) {
        connection.ending = true;
        return;
    }
    // Counted before the silent check, so that sync can still be satisfied on a silenced
    // connection.
    connection.bytesReceived += bytes->size();
    if (connection.silent) return;
    connection.reader.append(*bytes);
    while (const auto packet = connection.reader.next()) {
        // Once a packet has ended the connection, those behind it in the same read are taken out
        // but not handled.
        if (!connection.ending) handle(connection, *packet);
    }
    connection.ending |= connection.reader.broken();
}

// The order of the cases matters: authentication is open to everyone, and any other packet before
// it closes the connection. A game packet goes to answer, while a tunnel packet that is not an
// HTTP request is ignored.
void Gateway::handle(Connection& connection, const Packet& packet) {
    if (packet.id == qtx::MSGID_AUTHENTICATE) {
        authenticate(connection, packet.payload);
    } else if (!connection.authenticated) {
        connection.send(qtx::MSG_CLOSE());
        connection.ending = true;
    } else if (packet.id == qtx::MSGID_KEEPALIVE) {
        connection.sendPacket(encodePacket(qtx::MSGID_KEEPALIVE));
    } else if (!connection.isTunnel) {
        connection.answer(packet);
    } else if (packet.id == qtx::MSGID_HTTP_REQUEST) {
        relay(connection, packet.payload);
    }
}

void Gateway::authenticate(Connection& connection, std::string_view payload) {
    const Keys& keys = World::current().keys;
    // Each kind of connection has its own key.
    const std::string& key = connection.isTunnel ? keys.TUNNEL_AUTH_KEY : keys.GATEWAY_AUTH_KEY;
    qtx::MSG_AUTHENTICATE_RESP verdict;
    if (mood == Mood::Refusing) {
        verdict.set_result(qtx::ERR_SERVICE_UNAVAILABLE);
    } else {
        const bool matches = parse<qtx::MSG_AUTHENTICATE_REQ>(payload).authkey() == key;
        verdict.set_result(matches ? qtx::ERR_OK : qtx::ERR_AUTHKEY_INVALID);
    }
    connection.send(verdict);
    connection.authenticated = verdict.result() == qtx::ERR_OK;
    // A refused connection ends, but the verdict is queued first and so still reaches the client.
    connection.ending = !connection.authenticated;
}

void Gateway::relay(Connection& connection, std::string_view payload) {
    const HttpReply reply = serveHttp(parse<qtx::MSG_HTTP_REQUEST>(payload).url());
    // Any other status sends no response; the client just sees the tunnel close.
    if (reply.status == HttpReply::kOk) {
        qtx::MSG_HTTP_RESPONE response;
        response.set_body(reply.body);
        connection.send(response);
    }
    // A tunnel connection serves one request.
    connection.ending = true;
}

void Gateway::closeEnded() {
    m_connections.remove_if([this](const Connection& connection) {
        const bool ended = connection.ending && connection.unsent.empty();
        // Remembered so that sync can tell a closed port from one that has not connected yet.
        if (ended && !connection.isTunnel) m_closedPorts.insert(connection.clientPort);
        return ended;
    });
}

}  // namespace tarn::server
