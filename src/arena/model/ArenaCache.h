// The weekly qualifying arena as the server last told it: the player's rank, score and praises, the season's start, the
// leading players, the offered rivals, the ranking, the fight log, and what the latest challenge changed. The season's
// start is the time base of the arena week, from which the champion cup counts its evenings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/model/Briefs.h"
#include "base/Signal.h"
#include "cache/Cache.h"
#include "proto/arena.pb.h"

namespace tarn {

class ArenaCache final : public Cache<ArenaCache> {
public:
    uint32_t myRank = 0;  ///< 1 is the best; 0 before the first init reply
    uint32_t myScore = 0;
    uint32_t myPraise = 0;    ///< praises received
    uint32_t praisednum = 0;  ///< praises given today
    /// The local midnight that begins the season's first day; 0 while the season's start is not known.
    int64_t starTime = 0;
    std::vector<PlayerBrief> ArenaMaininfo;  ///< the leaders, with `isCanPraise`
    std::vector<uint32_t> ArenaMainPraise;
    std::vector<PlayerBrief> ArenaRank;      ///< the rivals offered, with their score
    std::vector<PlayerBrief> ArenaRankList;  ///< the ranking, with `rankid`, `score` and `isCanPraise`
    std::vector<uint32_t> ArenaRankPraise;
    std::vector<arena::RankLog> ArenaLog;
    /// The rival of the latest challenge, with his score before it; the screen that challenges writes it.
    PlayerBrief other;
    uint32_t playerLastScore = 0;        ///< the player's score before the latest challenge
    std::optional<uint32_t> otherScore;  ///< the rival's score after it

    /// A challenge's reply, once the scores above have taken it.
    mutable Signal<const arena::MSG_ARENA_RANK_CHALLENGE_RESP&> challenged;

    /// The season's last second, as the hub shows it.
    int64_t seasonEnd() const { return starTime + 7 * 86400 - 1; }

    /// Before a challenge is sent.
    static void setOther(const PlayerBrief& rival);
    /// After an accepted praise of the entry at a position of the ranking and of the leaders: one praise more, and no
    /// second one today; the reply tells how many the player has given today.
    static void notePraised(uint32_t position, std::optional<uint32_t> praisedToday = {});

    /// The key of the setting that remembers when the fight log was last read.
    static std::string fightRecordSetting(int64_t playerId);
    /// Whether someone has attacked the player since the fight log was last read, as the setting under `key` says.
    /// A log that was never read counts every defence as new.
    static bool reddotFightRecord(std::string_view key);
    /// Remembers that the fights in the log have been read.
    static void noteFightRecordRead(std::string_view key, int64_t playerId);

    bool onMessage(const Inbound& message) override;
};

}  // namespace tarn
