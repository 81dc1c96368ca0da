// The cross-server ladder as its replies last told it: the player's rank, attempts and purchases left, the player's own
// actor id on the zone (by which the cross-server cup knows him), the top of the ladder, its ranking, the opponents
// offered and the battle reports.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "arena/model/Briefs.h"
#include "cache/Cache.h"

namespace tarn {

/// A ladder fight as its report gives it.
struct LadderReport {
    FightSide atk;
    FightSide def;
    uint32_t atk_rank = 0;
    uint32_t def_rank = 0;
    int64_t atk_power = 0;
    int64_t def_power = 0;
    uint64_t battleid = 0;
    bool atkwin = false;
    int32_t off_rank = 0;
    uint32_t create_time = 0;
    /// Only the player's own reports name the servers.
    std::optional<uint32_t> atk_serverid;
    std::optional<uint32_t> def_serverid;
};

class ZoneCache final : public Cache<ZoneCache> {
public:
    uint32_t myRank = 0;              ///< 0 not ranked
    uint32_t lastRank = 0;            ///< before the last challenge
    uint32_t count = 0;               ///< challenges left
    uint32_t buyCount = 0;            ///< purchases left
    std::optional<uint32_t> actorid;  ///< unknown until the first init reply
    std::vector<PlayerBrief> ZoneMaininfo;
    std::vector<uint32_t> ZoneMainPraise;
    std::vector<PlayerBrief> ZoneRankList;
    std::vector<uint32_t> ZoneRankPraise;
    std::vector<PlayerBrief> ZoneChallengePlayer;
    std::vector<LadderReport> myLogData;
    std::vector<LadderReport> otherLogData;

    /// Whether a cup or ladder record names the player himself.
    static bool isMe(std::optional<uint32_t> actor);

    /// After a challenge: the rank it gave, one attempt fewer.
    static void noteChallenge(uint32_t rankAfter);
    /// After `battles` automatic battles.
    static void noteAutomaticBattles(uint32_t battles);
    /// After buying `attempts`.
    static void noteBought(uint32_t attempts);
    /// After a praise of a place of the top, there and in the ranking: one more, and no second one until the next
    /// login.
    static void notePraised(uint32_t place);

    bool onMessage(const Inbound& message) override;
};

}  // namespace tarn
