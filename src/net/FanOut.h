// Hands each inbound message to everyone who wants it, in one fixed order: the app-wide handlers, the caches, the
// request's own callback, the screens, then the screens' drawing and the red dots that follow the caches.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "net/Inbound.h"

namespace tarn {

/// A receiver's place in the order. It may rely on those before it having seen the message.
enum class ReceiverRank {
    UIMessageList,
    LoginCache,
    PlayerCache,
    ArtifactCache,
    ItemCache,
    HeroCache,
    MailCache,
    HistoryCache,
    ShopCache,
    ChatCahe,
    FriendCache,
    HandbookCache,
    AdventureCache,
    GuildCache,
    RechargeCache,
    FightCache,
    ActivityCache,
    LuckyState,  ///< the turntable and the gold touch, after the activities
    HeadCache,
    ArenaCache,
    ArenaHighCache,
    ZoneCache,
    TrainingCache,
    ZoneChampion,
    SacristyCache,
    MissionCache,
    VideoCache,
    HeartenCache,
    ResonanceCache,
    PlanewarCache,
    InstanceCache,
    MazeCache,
    vipCache,
    RankCache,
    OtherCaches,  ///< state that no other cache reads
    Requester,    ///< the callback that was sent with the request
    Screens,
    Redraws,  ///< what screens draw from the caches that the message changed
    RedDots,  ///< every red dot, when the message changed a cache
};

using MessageHandler = std::function<void(const Inbound&)>;

class FanOut final : public Service<FanOut> {
public:
    FanOut() = default;

    /// Receivers of one rank run in the order they joined. One that joins during a delivery still gets that message
    /// when its turn has yet to come. This one gets every message.
    Subscription join(ReceiverRank rank, MessageHandler receiver);
    /// One that gets only the messages of these ids, so that the others cost it nothing.
    Subscription join(ReceiverRank rank, std::span<const MessageId> ids, MessageHandler receiver);

    /// Runs every receiver of the message's id under the error guard.
    void deliver(const Inbound& message);
    bool isDelivering() const { return m_delivering > 0; }

private:
    struct Receiver : Subscription::Link {
        ReceiverRank rank;
        bool takesAll = true;
        std::vector<MessageId> ids;  ///< sorted; those it takes unless it takes all
        MessageHandler handle;

        bool takes(MessageId id) const;
    };
    using Route = std::vector<std::shared_ptr<Receiver>>;

    Subscription add(std::shared_ptr<Receiver> receiver);
    /// The receivers of an id by rank, found among all the first time that it arrives.
    Route& routeOf(MessageId id);

    Route m_receivers;                              ///< all, by rank
    std::unordered_map<MessageId, Route> m_routes;  ///< each id's, kept as receivers join
    int m_delivering = 0;
};

inline void g_sendOnMessage(const Inbound& message) {
    FanOut::current().deliver(message);
}

}  // namespace tarn
