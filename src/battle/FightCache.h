// The running battles, one of each fight type. Each is timed as if it were being watched; when its time is up and no
// screen shows it, its result opens by itself.
#pragma once

#include <functional>
#include <map>

#include "battle/Battle.h"
#include "battle/playback/PlaySpeed.h"
#include "battle/playback/PlaybackCursor.h"
#include "cache/Cache.h"
#include "net/NetWorkManager.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

class FightCache final : public Cache<FightCache> {
public:
    FightCache();

    /// Sends a mode's request (a message, or an id without one) and begins the battle of its reply, even when the
    /// player has left by then. Does nothing while a challenge of that type is unanswered.
    template <class Request>
    static void challenge(BattleMode& mode, const Request& request) {
        modify([&](FightCache& self) {
            self.await(mode, [&](NetWorkManager::OnReply onReply, NetWorkManager::OnLost onLost) {
                return NetWorkManager::sendMsg(request, std::move(onReply), std::move(onLost));
            });
        });
    }
    /// Starts a battle's clock. It replaces any battle of its type, whose result is then never shown.
    static void begin(std::shared_ptr<BattleMode> mode, BattleOutcome outcome);
    /// Times the whole record from now, for a battle whose playback was held.
    static void restartClock(FightType type);
    /// Notes where playback stood when the player left.
    static void setBattleData(const Battle& battle, PlaybackPoint point);
    static void removeBattleData(FightType type);

    /// Null when none is running.
    static BattlePtr battleData(FightType type);
    /// Where its playback would stand by now.
    static PlaybackPoint pointReached(FightType type, PlaySpeed speed);

    mutable Signal<const BattlePtr&> battleBegun;
    /// It was refused, or no reply can come any more.
    mutable Signal<FightType> challengeFailed;

private:
    struct Entry {
        BattlePtr battle;
        double endTime = 0;      ///< on the local clock
        int64_t changeTime = 0;  ///< when playback stood at `leftAt`
        PlaybackPoint leftAt;
    };
    using Send = std::function<Subscription(NetWorkManager::OnReply, NetWorkManager::OnLost)>;

    void await(BattleMode& mode, const Send& send);
    void settle(std::shared_ptr<BattleMode> mode, const Inbound* reply);
    void scheduleCall();
    void endInBackground(const Battle& battle);

    std::map<FightType, Entry> m_battles;
    std::map<FightType, Subscription> m_challenges;  ///< the unanswered ones
};

}  // namespace tarn
