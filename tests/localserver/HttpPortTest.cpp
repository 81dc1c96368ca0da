#include <mutex>
#include <optional>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "localserver/wire/HttpServer.h"
#include "localserver/wire/Loopback.h"

namespace tarn::server {
namespace {

/// What another process does that binds the port by its number, with no option to share it.
bool otherBinds(uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, kLoopbackHost, &address.sin_addr);
    const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

// As around a fork: while the listener is closed and opened again on its port, the hold keeps others off the port, and
// once the hold is gone, so is the port when nothing listens on it.
TEST(PortHold, KeepsAClosedListenersPortUntilItOpensAgain) {
    std::mutex worldLock;
    std::optional<HttpServer> http(std::in_place, worldLock);
    const uint16_t port = http->port();
    {
        const PortHold hold(port);
        http.reset();
        EXPECT_FALSE(otherBinds(port));
        http.emplace(worldLock, port);
        EXPECT_EQ(http->port(), port);
    }
    EXPECT_FALSE(otherBinds(port));
    http.reset();
    EXPECT_TRUE(otherBinds(port));
}

}  // namespace
}  // namespace tarn::server
