// The two TCP ports: the game's gateway and the review tunnel.
#pragma once

#include <list>
#include <set>
#include <vector>

#include "base/Service.h"
#include "localserver/core/Session.h"
#include "localserver/wire/Loopback.h"
#include "net/Packet.h"

namespace tarn::server {

class Gateway final : public Service<Gateway> {
public:
    enum class Mood {
        Open,
        Refusing,  ///< every authentication fails
        Down,      ///< new connections are closed at once
    };

    /// In lockstep, game connections are read only by sync().
    explicit Gateway(bool lockstep) : m_lockstep(lockstep) {}

    uint16_t gamePort() const { return m_gameListener.port(); }
    uint16_t tunnelPort() const { return m_tunnelListener.port(); }

    /// What serve() has work on.
    std::vector<pollfd> awaited() const;
    void serve();

    /// Waits until that many bytes from the client's port are handled. Returns the bytes sent back, or nothing when
    /// the connection has ended.
    std::optional<uint64_t> sync(uint16_t clientPort, uint64_t bytesSent);

    void dropGameConnections();
    /// In a copy of the server (`fork`): the game connection just made from `newPort` takes the place of the one from
    /// `oldPort`, which the copy shares with the server that it was copied from, and the session goes on over it, so
    /// that what the copy's client does with its connection stays in the copy.
    void adopt(uint16_t oldPort, uint16_t newPort);
    /// Drops what has arrived and is not read yet: after a copy of the server has ended (`fork`), what its client sent
    /// it and it did not read.
    void discardUnread();
    /// The present game connections stay open, but nothing passes through them any more.
    void silenceGameConnections();

    Mood mood = Mood::Open;

private:
    struct Connection final : Session {
        Connection(LoopbackSocket accepted, bool isTunnel) : socket(std::move(accepted)), isTunnel(isTunnel) {}
        void sendPacket(std::string_view packet) override;
        void flush();

        LoopbackSocket socket;
        bool isTunnel;
        uint16_t clientPort = socket.peerPort();
        PacketReader reader;
        std::string unsent;
        uint64_t bytesReceived = 0;
        uint64_t bytesSent = 0;
        bool authenticated = false;
        bool silent = false;
        bool ending = false;  ///< closed once `unsent` is empty
    };

    void accept(const LoopbackSocket& listener, bool isTunnel);
    void read(Connection& connection);
    void handle(Connection& connection, const Packet& packet);
    void authenticate(Connection& connection, std::string_view payload);
    void relay(Connection& connection, std::string_view payload);
    void closeEnded();
    bool readsUnasked(const Connection& connection) const { return connection.isTunnel || !m_lockstep; }

    bool m_lockstep;
    LoopbackSocket m_gameListener = LoopbackSocket::listen();
    LoopbackSocket m_tunnelListener = LoopbackSocket::listen();
    std::list<Connection> m_connections;
    std::set<uint16_t> m_closedPorts;
};

}  // namespace tarn::server
