// A cache holds one part of what the server has reported, for one login. Replies change it here, whether or not a
// screen is open; screens only read it, call its operations and redraw on `changed`. A cache opens no screen and shows
// no toast: the feature subscribes (`RegisterCacheSubscriber`) or reacts to the message (`RegisterMessageReaction`).
// A pointer into a cache is good until the next message.
//     class MailCache final : public Cache<MailCache> { bool onMessage(const Inbound&) override; };
//     const RegisterCache<MailCache> registration{ReceiverRank::MailCache, kReads};    // in MailCache.cpp
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/Service.h"
#include "engine/scene/Handle.h"
#include "net/FanOut.h"

namespace tarn {

class Node;

class AnyCache {
public:
    virtual ~AnyCache();

    /// Hands it a message, and tells `changed` if the message changed what the cache holds.
    void receive(const Inbound& message);

    /// After each message that changed the cache, once the cache has taken it whole. A cache that another cache changes
    /// on that one's message emits it itself. Screens bind to it with `redrawOn`; a cache with a record that screens
    /// compare adds a signal that carries the old one.
    mutable Signal<> changed;

protected:
    /// Every message, refusals too (`message.success<T>()` leaves them out). Returns whether it changed what the cache
    /// holds, so that no cache that takes messages can forget to say so.
    [[nodiscard]] virtual bool onMessage(const Inbound& /*message*/) { return false; }

    /// For `after`, `every` and `keep`: they last as long as this cache, whatever screens are closed meanwhile.
    Node& timers();

private:
    Handle<Node> m_timers;
};

/// Outside a message a cache is read only: `current()` gives it const, and an operation that changes it goes through
/// `modify`, which says so on `changed`, so that no such operation can leave bound screens stale:
///     static void updateReadByState(uint64_t id) { modify([id](MailCache& self) { self.markRead(id); }); }
template <class T>
class Cache : public AnyCache, public Service<T> {
public:
    static const T& current() { return Service<T>::current(); }

protected:
    /// Runs `change` on the cache and emits `changed`, or, when `change` returns a bool, emits it when that is true (as
    /// `onMessage` does). Inside a message the bound screens redraw once every receiver has taken it.
    template <class Change>
    static void modify(Change&& change) {
        T& self = Service<T>::current();
        if constexpr (std::is_same_v<std::invoke_result_t<Change, T&>, bool>) {
            if (std::forward<Change>(change)(self)) self.changed.emit();
        } else {
            std::forward<Change>(change)(self);
            self.changed.emit();
        }
    }
};

/// A cache class as it registered. Only the messages of the ids that it reads reach it; one that did not say which
/// it reads gets every message.
struct CacheClass {
    ReceiverRank rank;
    std::unique_ptr<AnyCache> (*make)();
    std::string name;
    std::optional<std::vector<MessageId>> reads;
};

/// What a cache that takes no message reads.
inline constexpr std::span<const MessageId> kNoMessages{};

/// `type` names the cache in the message of a class or a rank registered twice.
void registerCache(CacheClass cache, const std::type_info& type, std::source_location where);
/// By rank, in the order they registered.
const std::vector<CacheClass>& registeredCaches();

/// `reads` lists every id whose message its `onMessage` asks for (`message.as<T>()`, `success<T>()`, `is(…)`), refusals
/// included; a test holds the list to what the code asks, so that no message it needs can miss it.
///     constexpr MessageId kReads[] = {msg::MSGID_MAIL_LOAD_RESP, msg::MSGID_MAIL_NEW_RESP};
///     const RegisterCache<MailCache> registration{ReceiverRank::MailCache, kReads};
template <class T>
struct RegisterCache {
    RegisterCache(ReceiverRank rank, std::span<const MessageId> reads,
                  std::source_location where = std::source_location::current()) {
        registerCache({rank, &make, {}, std::vector<MessageId>(reads.begin(), reads.end())}, typeid(T), where);
    }
    /// For a cache that gets every message.
    explicit RegisterCache(ReceiverRank rank, std::source_location where = std::source_location::current()) {
        registerCache({rank, &make, {}, std::nullopt}, typeid(T), where);
    }

private:
    static std::unique_ptr<AnyCache> make() { return std::make_unique<T>(); }
};

/// A feature that reacts to a cache's signal, by opening its screen or showing its toast, subscribes to the caches of
/// each login as soon as they are made, and its subscription ends with them:
///     const RegisterCacheSubscriber powerRise{[] { return PlayerCache::current().updated.connect(…); }};
using CacheSubscriber = std::function<Subscription()>;
void registerCacheSubscriber(CacheSubscriber subscribe);

struct RegisterCacheSubscriber {
    explicit RegisterCacheSubscriber(CacheSubscriber subscribe) { registerCacheSubscriber(std::move(subscribe)); }
};

/// A feature that reacts to a message wherever the player is (a toast, a popup over any screen) registers that, and
/// gets each message of that type that reports success. It runs where the app-wide handler does, first of all: the
/// caches have not taken the message yet.
///     const RegisterMessageReaction<chat::MSG_CHAT_RACE_LAMP_RESP> banner{[](const auto& lamp) { … }};
/// One that keeps the message takes it shared: `[](std::shared_ptr<const player::MSG_PLAYER_LOOK_RESP> card) { … }`.
/// A message type has one reaction.
void registerMessageReaction(std::string_view messageName, MessageId id, MessageHandler react,
                             std::source_location where);

/// Joins every registered reaction to the fan-out, in the order they registered, for as long as the subscriptions last.
std::vector<Subscription> joinMessageReactions();

template <ServerMessage T>
struct RegisterMessageReaction {
    template <class React>
    explicit RegisterMessageReaction(React react, std::source_location where = std::source_location::current()) {
        registerMessageReaction(
            T::descriptor()->name(), T::kMessageId,
            [react = std::move(react)](const Inbound& message) {
                if constexpr (std::is_invocable_v<const React&, const T&>) {
                    if (const T* reply = message.success<T>()) react(*reply);
                } else if (std::shared_ptr<const T> reply = message.share<T>(); reply && message.succeeded()) {
                    react(std::move(reply));
                }
            },
            where);
    }
};

}  // namespace tarn
