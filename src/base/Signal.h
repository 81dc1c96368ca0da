// Signals let early code announce something that later code reacts to.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Error.h"

namespace tarn {

/// Keeps a callback connected, or a request alive, until it is destroyed or cancelled.
class [[nodiscard]] Subscription {
public:
    /// The state shared with whoever makes the calls.
    struct Link {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : m_link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            m_link = std::move(other.m_link);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (const auto link = std::exchange(m_link, {}).lock()) link->active = false;
    }
    /// Lets the callback stay for as long as its source does.
    void detach() { m_link.reset(); }
    bool active() const {
        const auto link = m_link.lock();
        return link && link->active;
    }

private:
    std::weak_ptr<Link> m_link;
};

/// Listeners run in the order they connected, each under the error guard. A listener may connect and cancel others
/// (those it connects hear the next emission), but must not destroy the signal.
template <class... Args>
class Signal {
public:
    Subscription connect(std::function<void(Args...)> listener) {
        dropCancelled();
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        m_slots.push_back(slot);
        return Subscription(slot);
    }

    void emit(Args... args) {
        ++m_emitting;
        for (size_t i = 0, count = m_slots.size(); i < count; ++i) {
            if (m_slots[i]->active) guarded(m_slots[i]->listener, args...);
        }
        --m_emitting;
        dropCancelled();
    }

private:
    struct Slot : Subscription::Link {
        std::function<void(Args...)> listener;
    };

    void dropCancelled() {
        if (m_emitting == 0) std::erase_if(m_slots, [](const auto& slot) { return !slot->active; });
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
    int m_emitting = 0;
};

}  // namespace tarn
