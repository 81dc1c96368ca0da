#include "cache/Caches.h"

#include <algorithm>

#include <cxxabi.h>

#include "base/Registrations.h"
#include "cache/LoginCache.h"
#include "cache/ServerClock.h"
#include "engine/scene/Director.h"
#include "screens/reddots/PushManager.h"

namespace tarn {
namespace {

std::vector<CacheClass>& cacheClasses() {
    static std::vector<CacheClass> classes;
    return classes;
}

std::vector<CacheSubscriber>& subscribers() {
    static std::vector<CacheSubscriber> all;
    return all;
}

struct Reaction {
    MessageId id;
    MessageHandler react;
};

std::vector<Reaction>& reactions() {
    static std::vector<Reaction> all;
    return all;
}

Subscription feed(AnyCache& cache, ReceiverRank rank, const std::optional<std::vector<MessageId>>& reads) {
    const auto receive = [&cache](const Inbound& message) { cache.receive(message); };
    return reads ? FanOut::current().join(rank, *reads, receive) : FanOut::current().join(rank, receive);
}

std::string nameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}
}  // namespace

void registerCache(CacheClass cache, const std::type_info& type, std::source_location where) {
    cache.name = nameOf(type);
    claimName("cache", cache.name, where);
    // Each rank is named after the one cache that has it; the rest share the last.
    if (cache.rank < ReceiverRank::OtherCaches)
        claimName("cache rank", std::to_string(static_cast<int>(cache.rank)), where);
    auto& classes = cacheClasses();
    const auto place = std::ranges::upper_bound(classes, cache.rank, {}, &CacheClass::rank);
    classes.insert(place, std::move(cache));
}

const std::vector<CacheClass>& registeredCaches() {
    return cacheClasses();
}

void registerCacheSubscriber(CacheSubscriber subscribe) {
    subscribers().push_back(std::move(subscribe));
}

void registerMessageReaction(std::string_view messageName, MessageId id, MessageHandler react,
                             std::source_location where) {
    claimName("reaction to", messageName, where);
    reactions().push_back({id, std::move(react)});
}

std::vector<Subscription> joinMessageReactions() {
    std::vector<Subscription> joined;
    for (const Reaction& reaction : reactions()) {
        joined.push_back(FanOut::current().join(ReceiverRank::UIMessageList, {&reaction.id, 1}, reaction.react));
    }
    return joined;
}

struct Caches::Lasting {
    ServerClock clock;
    LoginCache login;
    Subscription feeding = feed(login, ReceiverRank::LoginCache, std::nullopt);
};

namespace {
/// Every red dot follows the caches, as what screens draw does: it is asked again once a message that changed any
/// cache has reached every receiver and the screens have drawn, and at once after a change outside a message. Past the
/// first few messages of a frame, the rest are asked for together at the end of the frame's tick, before it is drawn,
/// so that a burst of thousands asks a few times rather than thousands.
class DotsFollowingCaches {
public:
    void follow(const AnyCache& cache) {
        m_following.push_back(cache.changed.connect(
            [this] { FanOut::current().isDelivering() ? void(m_due = true) : PushManager::refreshAll(); }));
    }

private:
    void afterMessage() {
        if (!std::exchange(m_due, false)) return;
        if (!m_framed || m_askedThisFrame < kAskedAtOnceAFrame) {
            ++m_askedThisFrame;
            return PushManager::refreshAll();
        }
        m_waiting = true;
    }

    void endOfFrame() {
        m_askedThisFrame = 0;
        if (std::exchange(m_waiting, false)) PushManager::refreshAll();
    }

    static constexpr int kAskedAtOnceAFrame = 4;

    bool m_due = false;
    int m_askedThisFrame = 0;
    bool m_waiting = false;
    std::vector<Subscription> m_following;
    Subscription m_afterMessage =
        FanOut::current().join(ReceiverRank::RedDots, [this](const Inbound&) { afterMessage(); });
    bool m_framed = Director::available();
    Subscription m_frameEnd =
        m_framed ? Director::current().frameEnded.connect([this] { endOfFrame(); }) : Subscription();
};
}  // namespace

struct Caches::OfLogin {
    explicit OfLogin(const AnyCache& login) {
        dots.follow(login);
        for (const CacheClass& cache : cacheClasses()) {
            feeding.push_back(feed(*caches.emplace_back(cache.make()), cache.rank, cache.reads));
            dots.follow(*caches.back());
        }
        for (const CacheSubscriber& subscribe : subscribers()) subscriptions.push_back(subscribe());
    }

    std::vector<std::unique_ptr<AnyCache>> caches;
    std::vector<Subscription> feeding;
    /// Ended before the caches that they listen to.
    std::vector<Subscription> subscriptions;
    DotsFollowingCaches dots;
};

Caches::Caches() : m_lasting(std::make_unique<Lasting>()), m_login(std::make_unique<OfLogin>(m_lasting->login)) {}
Caches::~Caches() = default;

void initCacheFile() {
    Caches& self = Caches::current();
    self.m_login.reset();
    self.m_login = std::make_unique<Caches::OfLogin>(self.m_lasting->login);
}

}  // namespace tarn
