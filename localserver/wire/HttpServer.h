// The HTTP port. It hands each GET to the routes that the features registered.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "localserver/core/Feature.h"

namespace tarn::server {

class HttpServer {
public:
    /// Requests come in on threads of their own, and are answered while holding `worldLock`. On `port`, or on any
    /// free one for 0.
    explicit HttpServer(std::mutex& worldLock, uint16_t port = 0);
    ~HttpServer();

    uint16_t port() const { return m_port; }

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
    uint16_t m_port = 0;
};

/// Keeps a listener's port while the listener is closed for a moment and opened again on it, as around a fork, so that
/// no other process that asks for a free port is given it in between: a socket bound to it beside the listener, as
/// the listener's own option allows, which listens to nothing.
class PortHold {
public:
    explicit PortHold(uint16_t port);
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

private:
    int m_socket = -1;
};

/// Answers a path with its query, or a whole address. The tunnel comes here too.
HttpReply serveHttp(std::string address);

}  // namespace tarn::server
