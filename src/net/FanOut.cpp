#include "net/FanOut.h"

#include <algorithm>

namespace tarn {

Subscription FanOut::join(ReceiverRank rank, MessageHandler handle) {
    if (m_delivering == 0) std::erase_if(m_receivers, [](const auto& receiver) { return !receiver->active; });
    auto receiver = std::make_shared<Receiver>();
    receiver->rank = rank;
    receiver->handle = std::move(handle);
    const auto place = std::ranges::find_if(m_receivers, [rank](const auto& other) { return other->rank > rank; });
    m_receivers.insert(place, receiver);
    return Subscription(receiver);
}

void FanOut::deliver(const Inbound& message) {
    ++m_delivering;
    for (size_t i = 0; i < m_receivers.size(); ++i) {
        const Receiver* receiver = m_receivers[i].get();
        if (!receiver->active) continue;
        guarded(receiver->handle, message);
        while (m_receivers[i].get() != receiver) ++i;  // others have joined in front of it
    }
    --m_delivering;
}

}  // namespace tarn
