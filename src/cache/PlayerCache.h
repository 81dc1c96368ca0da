// Keeps `g_player`, and turns a login into play: entering the scene starts the requests that fill every other cache.
#pragma once

#include <string_view>

#include "base/Signal.h"
#include "cache/Cache.h"
#include "cache/PlayerRecord.h"

namespace tarn {

class PlayerCache final : public Cache<PlayerCache> {
public:
    PlayerCache();

    /// After a player update has replaced the record that the server sent before, with that one, so that a feature can
    /// tell what rose or fell. Entering the scene starts afresh and emits nothing.
    mutable Signal<const PlayerRecord& /*before*/> updated;

    /// Seconds online today; nothing before the server has said.
    static std::optional<int64_t> getOnlineTime();
    /// Claim flags of the online-time gifts.
    static int64_t onlinetimeflag() { return current().m_online ? current().m_online->flags : 0; }

    // What the client writes into the record itself. The next record from the server overwrites all but the last two;
    // a claim of the idle chest also restarts it, in `onMessage`.
    static void beginNewRole(std::string_view name);
    static void setEnterTimes(int count);
    static void acknowledgeLevel();

    // Red dots of the plans, which the idle line and the tower share. A plan is named by its type, a player::PLANTYPE.
    /// Whether the plan's reward number `index`, which needs the progress `val`, can be claimed.
    static bool reddotPalnPassindex(int tid, int64_t val, int index);
    static bool reddotPlanPass(int tid);

private:
    bool onMessage(const Inbound& message) override;

    struct OnlineTime {
        int64_t seconds;
        int64_t flags;
        int64_t reportedAt;
    };

    void enterScene(const player::Player& wire, int64_t renames);
    void update(const player::Player& wire);
    template <class Reply>
    bool initOnLineTime(const Reply* reply);

    std::optional<OnlineTime> m_online;
};

}  // namespace tarn
