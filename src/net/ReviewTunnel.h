// In review mode an HTTP request travels as game packets to a gateway, which makes it on the client's behalf.
#pragma once

#include <memory>
#include <string>

#include "base/Service.h"
#include "net/HttpRequests.h"
#include "net/NetWorkResponse.h"
#include "net/Packet.h"
#include "net/SocketTCP.h"

namespace tarn {

/// One request at a time, on a connection of its own. NetWorkManager owns the tunnel.
class ReviewTunnel final : public Service<ReviewTunnel> {
public:
    /// The seconds after which an unanswered request fails.
    static constexpr double kTimeout = 20;

    ReviewTunnel();

    /// Abandons the request in flight, whose handler is never called.
    Subscription get(std::string url, TextReplyHandler onReply, ReplyText reply);

    Signal<> hostUnresolved;

private:
    class Request;

    void onData(std::string_view bytes);
    void onMessage(const Inbound& message);
    void finish(const std::optional<std::string>& text);

    SocketTCP m_socket;
    PacketReader m_reader;
    NetWorkResponse m_responses;
    std::shared_ptr<Request> m_request;
};

}  // namespace tarn
