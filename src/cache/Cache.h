// A cache holds one part of what the server has reported, for one login. Replies change it here, whether or not a
// screen is open; screens only read it and call its operations. A pointer into a cache is good until the next message.
//     class MailCache final : public Cache<MailCache> { void onMessage(const Inbound&) override; };
//     const RegisterCache<MailCache> registration{ReceiverRank::MailCache};    // in MailCache.cpp
#pragma once

#include <memory>

#include "base/Service.h"
#include "engine/scene/Handle.h"
#include "net/FanOut.h"

namespace tarn {

class Node;

class AnyCache {
public:
    virtual ~AnyCache();
    /// Gets refusals too; `message.success<T>()` leaves them out.
    virtual void onMessage(const Inbound& /*message*/) {}

protected:
    /// For `after`, `every` and `keep`: they last as long as this cache, whatever screens are closed meanwhile.
    Node& timers();

private:
    Handle<Node> m_timers;
};

template <class T>
class Cache : public AnyCache, public Service<T> {};

void registerCache(ReceiverRank rank, std::unique_ptr<AnyCache> (*make)());

template <class T>
struct RegisterCache {
    explicit RegisterCache(ReceiverRank rank) {
        registerCache(rank, []() -> std::unique_ptr<AnyCache> { return std::make_unique<T>(); });
    }
};

}  // namespace tarn
