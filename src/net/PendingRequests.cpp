/*
 * Keeps the unanswered requests in the order of sending, each under the id of its expected reply.
 * A reply removes its entry through take(), while lost and expired requests move to m_lost. The
 * onLost callbacks run only in poll(), so add() and loseAll() never call back into their caller.
 */
#include "net/PendingRequests.h"

#include <algorithm>

#include "base/Clock.h"

namespace tarn {

void PendingRequests::add(MessageId request, std::shared_ptr<Callbacks> callbacks) {
    // The developer grant has no reply, and the id that would be its reply's is a push.
    if (request == msg::MSGID_HERO_DEBUG_REQ) return lose(std::move(callbacks));
    m_waiting.push_back({replyIdOf(request), Clock::current().steady() + kTimeout, std::move(callbacks)});
}

std::shared_ptr<PendingRequests::Callbacks> PendingRequests::take(MessageId reply) {
    // The search starts at the front, so of several requests with this reply id the oldest is
    // taken.
    const auto request = std::ranges::find(m_waiting, reply, &Request::reply);
    if (request == m_waiting.end()) return nullptr;
    auto callbacks = std::move(request->callbacks);
    m_waiting.erase(request);
    return callbacks;
}

void PendingRequests::lose(std::shared_ptr<Callbacks> callbacks) {
    // Without an onLost there is nobody to tell, and the entry just goes.
    if (callbacks && callbacks->onLost) m_lost.push_back(std::move(callbacks));
}

void PendingRequests::loseAll() {
    for (Request& request : std::exchange(m_waiting, {})) lose(std::move(request.callbacks));
}

void PendingRequests::poll() {
    const double now = Clock::current().steady();
    // The time-out is the same for each entry, so deadlines rise from front to back and the loop
    // can stop at the first one still open. A request added at second 100 is lost at the first
    // poll after 130.
    while (!m_waiting.empty() && m_waiting.front().deadline < now) {
        lose(std::move(m_waiting.front().callbacks));
        m_waiting.pop_front();
    }
    // The list is emptied first, so a request lost during a callback lands in the new list and is
    // told at the next poll.
    for (const auto& callbacks : std::exchange(m_lost, {})) {
        // Checked right before the call, because an earlier callback in this loop may have ended
        // the subscription.
        if (callbacks->active) guarded(callbacks->onLost);
    }
}

bool PendingRequests::awaits(MessageId request) const {
    return std::ranges::find(m_waiting, replyIdOf(request), &Request::reply) != m_waiting.end();
}

std::vector<MessageId> PendingRequests::awaited() const {
    std::vector<MessageId> ids;
    for (const Request& request : m_waiting) ids.push_back(request.reply);
    return ids;
}

}  // namespace tarn
