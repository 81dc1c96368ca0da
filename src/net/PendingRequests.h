// Pairs replies with the requests they answer.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/Signal.h"
#include "net/Inbound.h"

namespace tarn {

/// A packet carries no sequence number, but the server answers the requests of one id in their order. So every request
/// is listed, also one without a callback, and a reply belongs to the oldest of its id.
class PendingRequests {
public:
    /// The seconds after which a request counts as unanswered, so that it cannot take a later one's reply.
    static constexpr double kTimeout = 30;

    struct Callbacks : Subscription::Link {
        std::function<void(const Inbound&)> onReply;
        std::function<void()> onLost;
    };

    /// `callbacks` may be null, here and below.
    void add(MessageId request, std::shared_ptr<Callbacks> callbacks);
    /// Those of the request that a reply answers.
    std::shared_ptr<Callbacks> take(MessageId reply);
    void lose(std::shared_ptr<Callbacks> callbacks);
    void loseAll();

    /// Tells those whose request was lost or has timed out.
    void poll();

    /// The ids of the replies that requests wait for, the oldest first.
    std::vector<MessageId> awaited() const;
    /// Whether a request of this id waits for its reply.
    bool awaits(MessageId request) const;

private:
    struct Request {
        MessageId reply;
        double deadline;
        std::shared_ptr<Callbacks> callbacks;
    };

    std::deque<Request> m_waiting;
    std::vector<std::shared_ptr<Callbacks>> m_lost;
};

}  // namespace tarn
