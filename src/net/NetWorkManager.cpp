/*
 * Forwards the static calls to the GameConnection of the current service instance, so callers need
 * a reference to neither object. A request's two callbacks share one object, which goes both to
 * the connection and into the Subscription that the caller gets. The tunnel's host failures are
 * passed on as events of the main connection.
 */
#include "net/NetWorkManager.h"

#include "net/GameConnection.h"
#include "net/ReviewTunnel.h"

namespace tarn {

NetWorkManager::NetWorkManager()
    : m_connection(std::make_unique<GameConnection>()), m_tunnel(std::make_unique<ReviewTunnel>()) {
    // The tunnel is declared after the connection and so destroyed before it, and this listener
    // goes with the tunnel's signal.
    m_tunnel->hostUnresolved.connect([this] { m_connection->events.hostUnresolved.emit(); }).detach();
}

// Defaulted here because the header only declares the two owned types, and unique_ptr needs them
// complete to delete them.
NetWorkManager::~NetWorkManager() = default;

void NetWorkManager::connect(std::string_view ipStr) {
    current().connection().connect(ipStr);
}

bool NetWorkManager::isConnected() {
    return current().connection().isConnected();
}

bool NetWorkManager::isAwaiting(MessageId request) {
    return current().connection().pending().awaits(request);
}

void NetWorkManager::retry() {
    current().connection().retry();
}

void NetWorkManager::resetGame() {
    current().connection().resetGame();
}

bool NetWorkManager::isReconnecting() {
    return current().connection().isReconnecting();
}

void NetWorkManager::finishReconnecting() {
    current().connection().finishReconnecting();
}

ConnectionEvents& NetWorkManager::events() {
    return current().connection().events;
}

void NetWorkManager::poll() {
    m_connection->poll();
}

Subscription NetWorkManager::send(MessageId id, const ProtoMessage* request, OnReply onReply, OnLost onLost) {
    std::shared_ptr<PendingRequests::Callbacks> callbacks;
    // With neither callback the pointer stays null, which PendingRequests accepts.
    if (onReply || onLost) {
        callbacks = std::make_shared<PendingRequests::Callbacks>();
        callbacks->onReply = std::move(onReply);
        callbacks->onLost = std::move(onLost);
    }
    // Copied, not moved: the Subscription below needs the same object, whose `active` flag decides
    // whether a callback still runs.
    current().connection().send(id, request, callbacks);
    return Subscription(callbacks);
}

}  // namespace tarn
