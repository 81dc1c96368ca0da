// What the requests of one kind in flight were about, for replies that do not say: the server answers the requests of
// a connection in the order they went, so each reply belongs to the oldest one still waiting. A request that can no
// longer be answered (the connection was lost) is forgotten. Requests of that kind must all go through `send`.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "net/NetWorkManager.h"

namespace tarn {

template <class About>
class Asked {
public:
    template <ClientMessage Request>
    void send(const Request& request, About about) {
        NetWorkManager::sendMsg(request, {}, forgetting(file(std::move(about)))).detach();
    }
    /// For a request that travels with an empty payload.
    void send(msg::MSGID id, About about) {
        NetWorkManager::sendMsg(id, {}, forgetting(file(std::move(about)))).detach();
    }

    /// What the reply that has just come answers; nothing when no request of ours waits.
    std::optional<About> answered() {
        if (m_waiting->empty()) return std::nullopt;
        About about = std::move(m_waiting->front().second);
        m_waiting->pop_front();
        return about;
    }

private:
    using Waiting = std::deque<std::pair<uint64_t, About>>;

    uint64_t file(About about) {
        m_waiting->emplace_back(++m_tickets, std::move(about));
        return m_tickets;
    }
    /// Outlives the cache safely: the connection may report the loss after the next login's caches are made.
    NetWorkManager::OnLost forgetting(uint64_t ticket) const {
        return [waiting = std::weak_ptr(m_waiting), ticket] {
            if (const auto held = waiting.lock())
                std::erase_if(*held, [&](const auto& each) { return each.first == ticket; });
        };
    }

    std::shared_ptr<Waiting> m_waiting = std::make_shared<Waiting>();
    uint64_t m_tickets = 0;
};

}  // namespace tarn
