// The records that the arena's models keep of other players, their fights and their words, copied from the replies so
// that one screen reads the qualifying arena, the local cup and the cross-server cup alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "proto/arena.pb.h"
#include "proto/zone.pb.h"

namespace tarn {

/// Who a player is and how they look, as every list of the arena gives it.
struct PlayerLooks {
    uint32_t playerid = 0;
    std::string name;
    uint32_t lv = 0;
    uint32_t headid = 0;
    uint32_t frameid = 0;
    uint32_t modelid = 0;
    uint32_t title = 0;
};

/// A player in a list of the arena, a cup or the ladder.
struct PlayerBrief : PlayerLooks {
    std::optional<uint32_t> actorid;  ///< on the zone only
    int64_t power = 0;
    uint32_t praise = 0;  ///< praises received
    uint32_t score = 0;
    uint32_t rankid = 0;  ///< position in its list, from 1; 0 in lists that have none
    /// Non-zero while the player may praise this entry: where its position stands in the reply's praise list, from 1.
    uint32_t isCanPraise = 0;
    // The ladder's own
    uint32_t factionid = 0;
    std::string factionname;
    uint32_t rank = 0;
    uint32_t gender = 0;
};

/// Where `position` (from 1) first stands in a reply's list of positions that may be praised, from 1; 0 when absent.
uint32_t praisePlace(std::span<const uint32_t> praiseList, uint32_t position);

PlayerBrief briefOf(const arena::Rodeo& entry);
PlayerBrief briefOf(const zone::Actor& entry);

/// Briefs of a reply's list in its order, with `rankid` (when asked) and `isCanPraise` from its praise list.
template <class Repeated>
std::vector<PlayerBrief> briefsOf(const Repeated& entries, std::span<const uint32_t> praiseList, bool ranked) {
    std::vector<PlayerBrief> briefs;
    briefs.reserve(entries.size());
    for (const auto& entry : entries) {
        PlayerBrief& brief = briefs.emplace_back(briefOf(entry));
        const auto position = static_cast<uint32_t>(briefs.size());
        if (ranked) brief.rankid = position;
        brief.isCanPraise = praisePlace(praiseList, position);
    }
    return briefs;
}

/// A player as they enter a cup match, with what is needed to show their team.
struct Contestant : PlayerLooks {
    std::optional<uint32_t> actorid;  ///< in the cross-server cup
    int64_t power = 0;                ///< the sum of the heroes' power
    std::vector<hero::Hero> hero;
    std::vector<item::Item> item;
    lineup::Lineup line;
    artifact::Artifact artifact;
};

Contestant contestantOf(const arena::ChampActor& actor);
Contestant contestantOf(const zone::ChampActor& actor);

/// One match of a cup's bracket, as a stage reply gave it.
struct Pairing {
    uint64_t battleid = 0;
    uint32_t atkwin = 0;
    uint32_t groupid = 0;
    uint32_t round = 0;  ///< the position of its round in the reply, from 1
    /// Where the cup stood when the reply was made, the same for every pairing of one reply.
    uint32_t curr_round = 0;
    uint32_t stage = 0;
    uint32_t section = 0;
    Contestant atk;
    Contestant def;
};

/// The match on which bets are taken now; empty before the first guess information.
struct CurrentGuess : Pairing {
    bool held = false;
    uint32_t guessed = 0;   ///< 1 once the player has bet on it
    uint32_t atk_odds = 0;  ///< per 10000 of the stake
    uint32_t def_odds = 0;
    uint32_t playerid = 0;  ///< the side bet on, once a bet is taken
};

/// One side of a logged fight, as the logs of every mode name it.
struct FightSide {
    uint32_t id = 0;
    std::string name;
    uint32_t lv = 0;
    uint32_t configid = 0;  ///< TAB_RoleHead id
    uint32_t headframe = 0;
};

/// The attacker and the defender of a log record whose fields are `atk_id`, `atk_name`, … and `def_id`, ….
template <class Log>
std::pair<FightSide, FightSide> sidesOf(const Log& log) {
    return {{log.atk_id(), log.atk_name(), log.atk_lv(), log.atk_configid(), log.atk_headframe()},
            {log.def_id(), log.def_name(), log.def_lv(), log.def_configid(), log.def_headframe()}};
}

/// One cup match of the player.
struct MatchLogEntry {
    FightSide atk;
    FightSide def;
    uint64_t battleid = 0;
    uint32_t atkwin = 0;
    int32_t off_score = 0;
    uint32_t stage = 0;
    uint32_t round = 0;
};

/// One bet of the player, with the match bet on.
struct BetLogEntry {
    MatchLogEntry match;  ///< without `off_score`
    int64_t betnum = 0;
    int64_t awardnum = 0;
};

template <class Log>
MatchLogEntry matchLogOf(const Log& log) {
    auto [atk, def] = sidesOf(log);
    return {std::move(atk), std::move(def), log.battleid(), log.atkwin(), 0, log.stage(), log.round()};
}

struct Bullet {
    uint32_t playerid = 0;  ///< the writer
    std::string context;
};

}  // namespace tarn
