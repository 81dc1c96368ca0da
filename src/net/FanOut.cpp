#include "net/FanOut.h"

#include <algorithm>

namespace tarn {
namespace {

void insertByRank(auto& receivers, const auto& receiver) {
    const auto place = std::ranges::find_if(receivers, [&](const auto& other) { return other->rank > receiver->rank; });
    receivers.insert(place, receiver);
}

}  // namespace

bool FanOut::Receiver::takes(MessageId id) const {
    return takesAll || std::ranges::binary_search(ids, id);
}

Subscription FanOut::join(ReceiverRank rank, MessageHandler handle) {
    auto receiver = std::make_shared<Receiver>();
    receiver->rank = rank;
    receiver->handle = std::move(handle);
    return add(std::move(receiver));
}

Subscription FanOut::join(ReceiverRank rank, std::span<const MessageId> ids, MessageHandler handle) {
    auto receiver = std::make_shared<Receiver>();
    receiver->rank = rank;
    receiver->takesAll = false;
    receiver->ids.assign(ids.begin(), ids.end());
    std::ranges::sort(receiver->ids);
    receiver->handle = std::move(handle);
    return add(std::move(receiver));
}

Subscription FanOut::add(std::shared_ptr<Receiver> receiver) {
    if (m_delivering == 0) {
        const auto gone = [](const auto& other) { return !other->active; };
        std::erase_if(m_receivers, gone);
        for (auto& [id, route] : m_routes) std::erase_if(route, gone);
    }
    insertByRank(m_receivers, receiver);
    // A route being walked grows in place; the walk finds its place again by the receiver that it has just run.
    for (auto& [id, route] : m_routes) {
        if (receiver->takes(id)) insertByRank(route, receiver);
    }
    return Subscription(receiver);
}

FanOut::Route& FanOut::routeOf(MessageId id) {
    const auto [entry, isNew] = m_routes.try_emplace(id);
    if (isNew) {
        for (const auto& receiver : m_receivers) {
            if (receiver->active && receiver->takes(id)) entry->second.push_back(receiver);
        }
    }
    return entry->second;
}

void FanOut::deliver(const Inbound& message) {
    // The ids that receivers take without being handed others are ids that the client listens for.
    if (ListenedIds::available()) {
        for (const auto& receiver : m_receivers) {
            if (receiver->active) std::ranges::for_each(receiver->ids, ListenedIds::note);
        }
    }
    ++m_delivering;
    const Route& route = routeOf(message.id());
    for (size_t i = 0; i < route.size(); ++i) {
        const Receiver* receiver = route[i].get();
        if (!receiver->active) continue;
        guarded(receiver->handle, message);
        while (route[i].get() != receiver) ++i;  // others have joined in front of it
    }
    --m_delivering;
}

}  // namespace tarn
