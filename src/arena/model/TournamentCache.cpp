/*
 * Runs the local cup and the cross-server cup through one template, with a traits struct for each
 * supplying its messages, its table of rounds and its test for the player. Server messages enter
 * at onMessage, which stores simple replies itself and passes those that move the cup on to the
 * take functions. These update the shared TournamentState and often request more data, which comes
 * back later through onMessage. Stage replies fill the brackets, and from these the player's own
 * match and the record of a given match are looked up.
 */
#include "arena/model/TournamentCache.h"

#include <algorithm>

#include "arena/model/ArenaCache.h"
#include "arena/model/ZoneCache.h"
#include "base/Error.h"
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/rules/Arena.h"
#include "net/NetWorkManager.h"
#include "runtime/GameUserDefault.h"

namespace tarn {

/// The messages, table and rules of this server's cup.
struct LocalCup {
    // Selects the `if constexpr` branches in the template, so code for the other cup is not
    // compiled into this one.
    static constexpr bool kCrossServer = false;
    using Rule = TAB_ChampionRule;
    using InitResp = arena::MSG_ARENA_CHAMP_INIT_RESP;
    using LogResp = arena::MSG_ARENA_CHAMP_LOG_RESP;
    using RankResp = arena::MSG_ARENA_CHAMP_RANK_RESP;
    using BulletListResp = arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP;
    using SendBulletResp = arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP;
    using StageReq = arena::MSG_ARENA_CHAMP_STAGE_REQ;
    using StageResp = arena::MSG_ARENA_CHAMP_STAGE_RESP;
    using GuessListResp = arena::MSG_ARENA_CHAMP_GUESS_LIST_RESP;
    using GuessInfoResp = arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP;
    using UpdateResp = arena::MSG_ARENA_CHAMP_UPDATE_RESP;
    using StartResp = arena::MSG_ARENA_CHAMP_START_RESP;
    using EndResp = arena::MSG_ARENA_CHAMP_END_RESP;
    using GuessUpdateResp = arena::MSG_ARENA_CHAMP_GUESS_UPDATE_RESP;
    using VersusResp = arena::MSG_ARENA_CHAMP_VERSUS_RESP;
    static constexpr msg::MSGID kInitReq = msg::MSGID_ARENA_CHAMP_INIT_REQ;
    static constexpr msg::MSGID kGuessInfoReq = msg::MSGID_ARENA_CHAMP_GUESS_INFO_REQ;
    static constexpr msg::MSGID kRankReq = msg::MSGID_ARENA_CHAMP_RANK_REQ;

    // The two message families name their lists differently, `rodeo` here and `actor` on the zone;
    // these accessors let the template read either.
    static const auto& leaders(const InitResp& init) { return init.rodeo(); }
    static const auto& ranked(const RankResp& ranking) { return ranking.rodeo(); }
    // The check for 0 keeps a side with an unset player id from matching while the player's own id
    // is still 0.
    static bool isMe(const Contestant& side) { return g_player.id != 0 && side.playerid == g_player.id; }
};

/// The zone's cup: players by actor id, its own table of rounds, and an evening that the server alone announces.
struct CrossServerCup {
    static constexpr bool kCrossServer = true;
    using Rule = TAB_LadderRule;
    using InitResp = zone::MSG_ZONE_CHAMP_INIT_RESP;
    using LogResp = zone::MSG_ZONE_CHAMP_LOG_RESP;
    using RankResp = zone::MSG_ZONE_CHAMP_RANK_RESP;
    using BulletListResp = zone::MSG_ZONE_CHAMP_BULLET_LIST_RESP;
    using SendBulletResp = zone::MSG_ZONE_CHAMP_SEND_BULLET_RESP;
    using StageReq = zone::MSG_ZONE_CHAMP_STAGE_REQ;
    using StageResp = zone::MSG_ZONE_CHAMP_STAGE_RESP;
    using GuessListResp = zone::MSG_ZONE_CHAMP_GUESS_LIST_RESP;
    using GuessInfoResp = zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP;
    using UpdateResp = zone::MSG_ZONE_CHAMP_UPDATE_RESP;
    using StartResp = zone::MSG_ZONE_CHAMP_START_RESP;
    using EndResp = zone::MSG_ZONE_CHAMP_END_RESP;
    using GuessUpdateResp = zone::MSG_ZONE_CHAMP_GUESS_UPDATE_RESP;
    using VersusResp = zone::MSG_ZONE_CHAMP_VERSUS_RESP;
    static constexpr msg::MSGID kInitReq = msg::MSGID_ZONE_CHAMP_INIT_REQ;
    static constexpr msg::MSGID kGuessInfoReq = msg::MSGID_ZONE_CHAMP_GUESS_INFO_REQ;
    static constexpr msg::MSGID kRankReq = msg::MSGID_ZONE_CHAMP_RANK_REQ;

    static const auto& leaders(const InitResp& init) { return init.actor(); }
    static const auto& ranked(const RankResp& ranking) { return ranking.actor(); }
    /// Never by player id, which another server may give to someone else.
    static bool isMe(const Contestant& side) { return ZoneCache::isMe(side.actorid); }
};

namespace {

// The ids pair with the branches of onMessage, so a new branch there needs its id here and, if
// both cups have the message, in the zone's list too.
constexpr MessageId kArenaHighCacheReads[] = {
    msg::MSGID_ARENA_CHAMP_INIT_RESP,        msg::MSGID_ARENA_CHAMP_LOG_RESP,
    msg::MSGID_ARENA_CHAMP_GUESS_INFO_RESP,  msg::MSGID_ARENA_CHAMP_RANK_RESP,
    msg::MSGID_ARENA_CHAMP_BULLET_LIST_RESP, msg::MSGID_ARENA_CHAMP_SEND_BULLET_RESP,
    msg::MSGID_ARENA_CHAMP_STAGE_RESP,       msg::MSGID_ARENA_CHAMP_GUESS_LIST_RESP,
    msg::MSGID_ARENA_CHAMP_UPDATE_RESP,      msg::MSGID_ARENA_CHAMP_START_RESP,
    msg::MSGID_ARENA_CHAMP_END_RESP,         msg::MSGID_ARENA_CHAMP_GUESS_UPDATE_RESP,
    msg::MSGID_ARENA_CHAMP_VERSUS_RESP,
};
const RegisterCache<ArenaHighCache> localRegistration{ReceiverRank::ArenaHighCache, kArenaHighCacheReads};
constexpr MessageId kZoneChampionReads[] = {
    msg::MSGID_ZONE_CHAMP_INIT_RESP,        msg::MSGID_ZONE_CHAMP_LOG_RESP,
    msg::MSGID_ZONE_CHAMP_GUESS_INFO_RESP,  msg::MSGID_ZONE_CHAMP_RANK_RESP,
    msg::MSGID_ZONE_CHAMP_BULLET_LIST_RESP, msg::MSGID_ZONE_CHAMP_SEND_BULLET_RESP,
    msg::MSGID_ZONE_CHAMP_STAGE_RESP,       msg::MSGID_ZONE_CHAMP_GUESS_LIST_RESP,
    msg::MSGID_ZONE_CHAMP_UPDATE_RESP,      msg::MSGID_ZONE_CHAMP_START_RESP,
    msg::MSGID_ZONE_CHAMP_END_RESP,         msg::MSGID_ZONE_CHAMP_GUESS_UPDATE_RESP,
    msg::MSGID_ZONE_CHAMP_GUESS_MONEY_RESP, msg::MSGID_ZONE_CHAMP_VERSUS_RESP,
};
const RegisterCache<ZoneChampion> zoneRegistration{ReceiverRank::ZoneChampion, kZoneChampionReads};

// Device settings, shared by every player of the device: a cup has started since its winners were last shown, and
// since its settlement was last shown.
constexpr std::string_view kMatchEnd = "matchEnd";
constexpr std::string_view kMatchSettle = "matchSettle";
constexpr std::string_view kZoneMatchEnd = "ZonematchEnd";

// The reply is filed by takeStage under the stage it names, so several stages can be requested in
// a row without waiting.
template <class Cup>
void askStage(uint32_t stage) {
    typename Cup::StageReq request;
    request.set_stage(stage);
    NetWorkManager::sendMsg(request);
}

// Leaves round, curr_round, stage and section at 0, because a single match does not carry them;
// takeStage fills them from the surrounding reply.
template <class Versus>
Pairing pairingOf(const Versus& versus) {
    Pairing pairing;
    pairing.battleid = versus.battleid();
    pairing.atkwin = versus.atkwin();
    pairing.groupid = versus.groupid();
    pairing.atk = contestantOf(versus.atk());
    pairing.def = contestantOf(versus.def());
    return pairing;
}

// When the table has no row for this stage and round, sectionTime keeps its previous deadlines.
template <class Cup>
void applyDeadlines(TournamentState& state, uint32_t stage, uint32_t round) {
    if (const RowRef row = findTournamentRound<typename Cup::Rule>(static_cast<int>(stage), static_cast<int>(round)))
        state.sectionTime = deadlinesFrom(row->u_SectionTime, Clock::current().nowSeconds());
}

template <class Log>
std::vector<MatchLogEntry> matchLogsOf(const Log& logs) {
    std::vector<MatchLogEntry> entries;
    for (const auto& log : logs) {
        MatchLogEntry& entry = entries.emplace_back(matchLogOf(log));
        // matchLogOf sets off_score to 0, since bet logs share it and their entries go without a
        // score; match logs fill it in here.
        entry.off_score = log.off_score();
    }
    return entries;
}

template <class Log>
std::vector<BetLogEntry> betLogsOf(const Log& logs) {
    std::vector<BetLogEntry> entries;
    for (const auto& log : logs) entries.push_back({matchLogOf(log), log.betnum(), log.awardnum()});
    return entries;
}

void markPraised(std::vector<PlayerBrief>& list, uint32_t position) {
    // Positions count from 1; 0 or a position past the end is ignored, so the caller may pass a
    // ranking position to the shorter list of leaders.
    if (position == 0 || position > list.size()) return;
    list[position - 1].praise += 1;
    list[position - 1].isCanPraise = 0;
}

}  // namespace

// Stages count from 1 while the array counts from 0, so stage 1 reads pairings[0]. Any other
// number yields a shared empty bracket, which is static so that the returned reference stays
// valid.
const TournamentState::Bracket& TournamentState::matchStateData(uint32_t cupStage) const {
    static const Bracket kNone;
    return isCupStage(cupStage) ? pairings[cupStage - 1] : kNone;
}

// Finds the stored pairing with the same group, attacker and defender as `match`, or null. The
// pointer leads into a bracket, so it must not be kept across a stage reply, which clears and
// refills that bracket. Sides are not interchangeable: the same two players with attack and
// defence swapped do not match.
const Pairing* TournamentState::recordOf(const Pairing& match) const {
    // The zone's players are told apart by actor id alone: another server may give a player id twice.
    const auto same = [](const Contestant& one, const Contestant& other) {
        // One side with an actor id and one without compare as different, even if their player ids
        // agree.
        if (one.actorid || other.actorid) return one.actorid == other.actorid;
        return one.playerid == other.playerid;
    };
    const auto latestIn = [&](const Bracket& bracket) -> const Pairing* {
        const auto group = bracket.find(match.groupid);
        if (group == bracket.end()) return nullptr;
        // takeStage appends pairings round by round, so searching backwards returns the latest
        // round in which the two met. If they met in rounds 1 and 3, the result is round 3.
        const auto found = std::ranges::find_if(group->second.rbegin(), group->second.rend(), [&](const Pairing& each) {
            return same(each.atk, match.atk) && same(each.def, match.def);
        });
        return found == group->second.rend() ? nullptr : &*found;
    };
    // While a stage runs, the search stays in that stage, and a miss there returns null instead of
    // an older meeting.
    if (isCupStage(stage)) return latestIn(pairings[stage - 1]);
    // Outside the stages the brackets are searched from the last stage to the first, so the
    // meeting in the highest stage wins.
    for (uint32_t cupStage = kStages; cupStage >= 1; --cupStage) {
        if (const Pairing* found = latestIn(pairings[cupStage - 1])) return found;
    }
    return nullptr;
}

// Entry point for callers outside message handling, which must change the cache through modify;
// takeUpdate already works on the cache itself and calls refreshMyMatch directly.
template <class Self, class Cup>
void Tournament<Self, Cup>::getMyMatch() {
    Cache<Self>::modify([](Self& self) { self.refreshMyMatch(); });
}

template <class Self, class Cup>
void Tournament<Self, Cup>::refreshMyMatch() {
    const Pairing* found = nullptr;
    for (uint32_t cupStage = kStages; cupStage >= 1; --cupStage) {
        const Bracket& bracket = pairings[cupStage - 1];
        // Groups count from 1 up to the first one missing.
        for (uint32_t group = 1;; ++group) {
            // With groups 1, 2 and 4 present the walk ends at 3 and does not reach 4.
            const auto matches = bracket.find(group);
            if (matches == bracket.end()) break;
            for (const Pairing& match : matches->second) {
                if (Cup::isMe(match.atk) || Cup::isMe(match.def)) found = &match;
            }
        }
    }
    // The match is copied, so it survives when its bracket is cleared by a later stage reply. If
    // the brackets hold no match of the player, the previous one stays.
    if (found) myMatch = *found;
}

// Records the bet locally once it is placed. The side bet on is set here alone: a later guess
// information replaces the whole record and leaves playerid at 0.
template <class Self, class Cup>
void Tournament<Self, Cup>::noteBet(uint32_t sidePlayerId) {
    Cache<Self>::modify([&](Self& self) {
        self.guessed.guessed = 1;
        self.guessed.playerid = sidePlayerId;
    });
}

template <class Self, class Cup>
void Tournament<Self, Cup>::notePraised(uint32_t position, uint32_t praisedToday) {
    Cache<Self>::modify([&](Self& self) {
        markPraised(self.RankList, position);
        // Leaders are the first three places, so positions 1 to 3 are updated in both lists and
        // position 4 onwards in the ranking only.
        if (position < 4) markPraised(self.Maininfo, position);
        self.praisednum = praisedToday;
    });
}

// Returns true when the handled message changed the cached state, and false when it was left out
// or merely led to a request.
template <class Self, class Cup>
bool Tournament<Self, Cup>::onMessage(const Inbound& message) {
    if (const auto* init = message.success<typename Cup::InitResp>()) return takeInit(*init);
    if (const auto* log = message.success<typename Cup::LogResp>()) {
        matchLog = matchLogsOf(log->log());
        return true;
    }
    if (const auto* ranking = message.success<typename Cup::RankResp>()) {
        // Must precede briefsOf, which reads the praise list to set isCanPraise on every entry.
        RankPraise.assign(ranking->praise().begin(), ranking->praise().end());
        RankList = briefsOf(Cup::ranked(*ranking), RankPraise, true);
        return true;
    }
    if (const auto* bullets = message.success<typename Cup::BulletListResp>()) {
        // New comments are added behind those already held; nothing is replaced, and an empty
        // reply reports no change.
        for (const auto& bullet : bullets->bullet()) bulletList.push_back({bullet.playerid(), bullet.context()});
        return !bullets->bullet().empty();
    }
    if (const auto* sent = message.success<typename Cup::SendBulletResp>()) {
        // The comment as the server stored it joins the list here, and only here.
        if (!sent->has_bullet()) return false;
        bulletList.push_back({sent->bullet().playerid(), sent->bullet().context()});
        return true;
    }
    if (const auto* stages = message.success<typename Cup::StageResp>()) return takeStage(*stages);
    if (const auto* bets = message.success<typename Cup::GuessListResp>()) {
        guessListData = betLogsOf(bets->log());
        return true;
    }
    if (const auto* info = message.success<typename Cup::GuessInfoResp>()) {
        // Between evenings the zone's record of the last match open for betting stays once it is held.
        if (Cup::kCrossServer && stage == 0 && guessed.held) return false;
        // Assigns the record as a whole, so the match, the odds and the bet mark always belong to
        // the same reply; round and stage of the pairing stay 0 here.
        guessed = {pairingOf(info->vs()), true, info->guessed(), info->atk_odds(), info->def_odds()};
        return true;
    }
    if (const auto* update = message.success<typename Cup::UpdateResp>()) return takeUpdate(*update);
    if (message.success<typename Cup::StartResp>()) return takeStart();
    if (message.success<typename Cup::EndResp>()) {
        NetWorkManager::sendMsg(Cup::kInitReq);
        // Zero means that no stage runs, which makes recordOf search all stages. The init reply
        // requested above then brings the standing after the evening.
        stage = round = section = 0;
        return true;
    }
    if (const auto* odds = message.success<typename Cup::GuessUpdateResp>()) {
        // Odds without a match to attach them to are dropped; the guess information brings its own
        // odds when it arrives.
        if (!guessed.held) return false;
        guessed.atk_odds = odds->atk_odds();
        guessed.def_odds = odds->def_odds();
        return true;
    }
    if (const auto* versus = message.success<typename Cup::VersusResp>()) return takeVersus(*versus);
    if constexpr (Cup::kCrossServer) {
        if (const auto* coins = message.success<zone::MSG_ZONE_CHAMP_GUESS_MONEY_RESP>()) {
            guessMoney = coins->guessnum();
            return true;
        }
    }
    return false;
}

/// The standing, where the cup stands in its week with the stages that it asks for then, the leaders, and whether the
/// winners of the week are due.
template <class Self, class Cup>
template <class InitResp>
bool Tournament<Self, Cup>::takeInit(const InitResp& init) {
    myRank = init.rank();
    myScore = init.score();
    myPraise = init.bepraise();
    myMaxRank = init.max_rank();
    starTime = init.start_time();
    stage = init.stage();
    round = init.round();
    section = init.section();
    fight_count = init.fight_count();
    win_count = init.win_count();
    praisednum = init.praisednum();
    // Uses the stage and round just stored, so it has to follow those assignments.
    applyDeadlines<Cup>(*this, stage, round);
    if constexpr (Cup::kCrossServer) {
        matchState = crossServerCupPhase(starTime);
        // The zone's cup requests every stage whatever its phase, whereas the local cup below lets
        // its phase and stage decide which ones it needs.
        for (uint32_t each = 1; each <= kStages; ++each) askStage<Cup>(each);
        NetWorkManager::sendMsg(Cup::kRankReq);
    } else {
        // The season's start is already the midnight of its day; the cup counts its evenings from there.
        matchState = localCupPhase(starTime, stage, Clock::current().nowSeconds(), ArenaCache::current().starTime);
        // The phase must be computed first, since it decides both the stages requested here and
        // whether the guess information is requested next.
        for (const uint32_t each : localStagesAfterInit(matchState, stage)) askStage<Cup>(each);
        if (localAsksGuessAfterInit(matchState)) NetWorkManager::sendMsg(Cup::kGuessInfoReq);
    }
    MainPraise.assign(init.praise().begin(), init.praise().end());
    Maininfo = briefsOf(Cup::leaders(init), MainPraise, false);
    bool winnersPending = false;
    if constexpr (Cup::kCrossServer) {
        // The setting is written by takeStart when an evening begins, and a start time of 0 in
        // this reply is the second condition.
        winnersPending = GameUserDefault::getInteger(kZoneMatchEnd) == 1 && starTime == 0;
    } else {
        // Three conditions have to hold: an evening has started on this device, none is running
        // now, and the player's level is at least 9.
        winnersPending =
            GameUserDefault::getInteger(kMatchEnd) == 1 && matchState != CupPhase::EveningRunning && g_player.lv > 8;
    }
    // Emitted last, so listeners find the standing and the leaders of this reply in place. The
    // setting is only read here, so each later init reply that meets the conditions emits again
    // while it stays 1.
    if (winnersPending) winnersDue.emit();
    return true;
}

/// Filed under the stage asked for, whatever stage runs now; a stage that the cup does not have is dropped.
template <class Self, class Cup>
template <class StageResp>
bool Tournament<Self, Cup>::takeStage(const StageResp& stages) {
    const uint32_t asked = stages.req_stage();
    if (!isCupStage(asked)) return false;
    Bracket& bracket = pairings[asked - 1];
    // Without clearing, a second reply for the same stage would append its pairings behind the old
    // ones and show every match twice. This also invalidates pointers and references into the
    // bracket's groups.
    bracket.clear();
    uint32_t position = 0;
    for (const auto& cupRound : stages.round()) {
        // Rounds without matches count as well: if the second of three rounds is empty, the
        // pairings of the others get rounds 1 and 3.
        ++position;
        for (const auto& versus : cupRound.versus()) {
            Pairing pairing = pairingOf(versus);
            pairing.round = position;
            pairing.curr_round = stages.curr_round();
            pairing.stage = stages.curr_stage();
            pairing.section = stages.curr_section();
            // The first pairing of a group creates its list. Within a group the order follows the
            // rounds of the reply, which recordOf relies on to find the latest meeting.
            bracket[pairing.groupid].push_back(std::move(pairing));
        }
    }
    return true;
}

/// Every section's push says where the cup stands, the guess section's too: betting opens with it. Each asks for what
/// its section brings: the round's pairings, the match open for betting, or the results with the ranking.
template <class Self, class Cup>
template <class UpdateResp>
bool Tournament<Self, Cup>::takeUpdate(const UpdateResp& update) {
    applyDeadlines<Cup>(*this, update.stage(), update.round());
    stage = update.stage();
    round = update.round();
    section = update.section();
    switch (update.section()) {
        // Section 1 loads the pairings of the round. Section 3 requests the same stage again,
        // because the pairings held from section 1 are replaced only by a new reply.
        case 1: askStage<Cup>(update.stage()); break;
        case 2: NetWorkManager::sendMsg(Cup::kGuessInfoReq); break;
        case 3:
            askStage<Cup>(update.stage());
            NetWorkManager::sendMsg(Cup::kRankReq);
            break;
        default: break;
    }
    // Works on the brackets held at this moment; the stage requested above arrives as a later
    // message, and takeStage does not refresh the player's match itself.
    refreshMyMatch();
    // Comes after stage, round, section and the player's match are stored, so listeners read the
    // new values.
    if (update.section() == 1) roundReady.emit();
    return true;
}

/// An evening begins: the local cup runs from its first section at once, the zone's tells its state in an init reply.
template <class Self, class Cup>
bool Tournament<Self, Cup>::takeStart() {
    if constexpr (Cup::kCrossServer) {
        GameUserDefault::setString(kZoneMatchEnd, "1");
        NetWorkManager::sendMsg(Cup::kInitReq);
        // No cached field has changed yet; the init reply requested above brings the stage and the
        // phase.
        return false;
    } else {
        GameUserDefault::setString(kMatchEnd, "1");
        GameUserDefault::setString(kMatchSettle, "1");
        // Set without waiting for a reply, so that the stage requested next belongs to a cup
        // already standing in stage 1, round 1, section 1.
        stage = round = section = 1;
        askStage<Cup>(1);
        return true;
    }
}

/// The push names the player's own match: one that names neither side as the player is someone else's, and is left
/// out. Only the copy changes; the match in its bracket stays as the stage reply gave it.
template <class Self, class Cup>
template <class VersusResp>
bool Tournament<Self, Cup>::takeVersus(const VersusResp& versus) {
    Contestant atk = contestantOf(versus.versus().atk());
    Contestant def = contestantOf(versus.versus().def());
    // Both sides are tested because the player may attack or defend. The local cup compares player
    // ids, the zone's compares actor ids.
    if (!Cup::isMe(atk) && !Cup::isMe(def)) {
        reportError(
            fmt::format("a cup match of {} and {} pushed as the player's own: left out", atk.playerid, def.playerid));
        return false;
    }
    // Without a known match an empty pairing is created, whose battleid, group and round stay 0.
    // With one, only the two contestants are replaced and the other fields keep their values.
    if (!myMatch) myMatch.emplace();
    myMatch->atk = std::move(atk);
    myMatch->def = std::move(def);
    return true;
}

// The member functions are defined in this source and not in the header, so other sources link
// against these two instantiations. Another cup needs its own traits struct and its own line here.
template class Tournament<ArenaHighCache, LocalCup>;
template class Tournament<ZoneChampion, CrossServerCup>;

// Gives screens one read-only view of either cup through the shared base. The two caches are
// unrelated types, so a conditional expression could not join them without a cast.
const TournamentState& tournamentOf(bool crossServer) {
    if (crossServer) return ZoneChampion::current();
    return ArenaHighCache::current();
}

}  // namespace tarn
