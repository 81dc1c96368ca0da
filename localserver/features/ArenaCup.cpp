// The champion cups' evenings on this server, this server's own and the zone's: the role and the cast play a selection
// of six rounds, then four groups of eight and the finals. Each evening runs at its hours by the server's clock (this
// server's on days 2 and 5 of the arena's season from 21:05, the zone's on Sunday from 12:00), a round after another
// as the cup's table times them; a command sets any moment of an evening (stage, round, section) instead, which stands
// until the hours move the evening on. Each move pushes what the server sends then; the pairings follow from the seeds
// and the results fought, the players stand by the points of their results, the match of each round taken for bets has
// odds from the two sides' power, bets are paid once their match is fought, and comments come from the cast. Between
// evenings the last one stands, in a new world too, as if one had been played before it began. The zone knows its
// players by actor id and keeps their guess coins itself.
#include <algorithm>
#include <map>

#include "base/Calendar.h"
#include "data/rules/Items.h"
#include "data/tables/ArenaTables.h"
#include "localserver/core/World.h"
#include "localserver/features/ArenaSeason.h"
#include "localserver/features/Zone.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/arena.pb.h"
#include "proto/zone.pb.h"

namespace tarn::server {
namespace {

constexpr int kCupFightType = 5001;
constexpr int64_t kCommentGold = 1000;
constexpr size_t kCommentLength = 40;
constexpr int kGuessCoins = 8029;
/// The zone's guess coins that each player is given when one of its evenings begins.
constexpr int64_t kZoneEveningCoins = 500;
constexpr int64_t kWinPoints = 3;
/// The first number of the battles of the evening before a world's first, which no server here keeps.
constexpr uint64_t kUnkeptBattles = uint64_t{1} << 40;
/// Every player's points in a cup before its first match.
constexpr int64_t kStartingPoints = 1000;
constexpr std::string_view kComments[] = {
    "这一轮稳了！", "红方加油", "冲冲冲", "半决赛见", "蓝方必胜", "好期待决赛",
};

/// The cup of this server: 32 players, four groups, four in the finals.
struct LocalCup {
    static constexpr std::string_view kKey = "cup";
    static constexpr bool kZone = false;
    static constexpr int kSeeds = 32;
    static constexpr uint32_t kGroups = 4;
    static constexpr uint32_t kRoundsOf[] = {0, 6, 3, 2};
    using Versus = arena::ChampVersus;
    using Actor = arena::ChampActor;
    using StageReq = arena::MSG_ARENA_CHAMP_STAGE_REQ;
    using StageResp = arena::MSG_ARENA_CHAMP_STAGE_RESP;
    using GuessInfoResp = arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP;
    using GuessReq = arena::MSG_ARENA_CHAMP_GUESS_REQ;
    using GuessResp = arena::MSG_ARENA_CHAMP_GUESS_RESP;
    using GuessListResp = arena::MSG_ARENA_CHAMP_GUESS_LIST_RESP;
    using LogResp = arena::MSG_ARENA_CHAMP_LOG_RESP;
    using StartResp = arena::MSG_ARENA_CHAMP_START_RESP;
    using EndResp = arena::MSG_ARENA_CHAMP_END_RESP;
    using UpdateResp = arena::MSG_ARENA_CHAMP_UPDATE_RESP;
    using VersusResp = arena::MSG_ARENA_CHAMP_VERSUS_RESP;
    using GuessAwardResp = arena::MSG_ARENA_CHAMP_GUESS_AWARD_RESP;

    using Rule = TAB_ChampionRule;

    static uint32_t sideOf(const GuessReq& request) { return request.playerid(); }
    static void setSide(GuessResp& reply, uint32_t playerId) { reply.set_playerid(playerId); }

    /// The start of the latest evening begun by `now`: day 2 or day 5 of the arena's season at 21:05.
    static std::optional<int64_t> eveningBegun(int64_t now) {
        const int64_t season = arenaSeasonStart();
        std::optional<int64_t> begun;
        for (const int64_t day : {2, 5}) {
            const int64_t start = season + day * kSecondsPerDay + 21 * kSecondsPerHour + 5 * kSecondsPerMinute;
            if (start <= now) begun = start;
        }
        return begun;
    }
};

/// The zone's cup, of players from several servers: 64 players, eight groups, eight in the finals, whose two halves
/// are groups 1 and 2.
struct ZoneCup {
    static constexpr std::string_view kKey = "zonecup";
    static constexpr bool kZone = true;
    static constexpr int kSeeds = 64;
    static constexpr uint32_t kGroups = 8;
    static constexpr uint32_t kRoundsOf[] = {0, 6, 3, 3};
    using Versus = zone::ChampVersus;
    using Actor = zone::ChampActor;
    using StageReq = zone::MSG_ZONE_CHAMP_STAGE_REQ;
    using StageResp = zone::MSG_ZONE_CHAMP_STAGE_RESP;
    using GuessInfoResp = zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP;
    using GuessReq = zone::MSG_ZONE_CHAMP_GUESS_REQ;
    using GuessResp = zone::MSG_ZONE_CHAMP_GUESS_RESP;
    using GuessListResp = zone::MSG_ZONE_CHAMP_GUESS_LIST_RESP;
    using LogResp = zone::MSG_ZONE_CHAMP_LOG_RESP;
    using StartResp = zone::MSG_ZONE_CHAMP_START_RESP;
    using EndResp = zone::MSG_ZONE_CHAMP_END_RESP;
    using UpdateResp = zone::MSG_ZONE_CHAMP_UPDATE_RESP;
    using VersusResp = zone::MSG_ZONE_CHAMP_VERSUS_RESP;
    using GuessAwardResp = zone::MSG_ZONE_CHAMP_GUESS_AWARD_RESP;

    /// An actor id that names nobody of the zone names no side.
    static uint32_t sideOf(const GuessReq& request) {
        return request.actorid() > kZoneActorBase ? request.actorid() - kZoneActorBase : 0;
    }
    static void setSide(GuessResp& reply, uint32_t playerId) { reply.set_actorid(zoneActorOf(playerId)); }

    using Rule = TAB_LadderRule;

    /// The start of this week's evening once begun: Sunday at 12:00.
    static std::optional<int64_t> eveningBegun(int64_t now) {
        if (localTime(now).weekday != 0) return std::nullopt;
        const int64_t start = World::today() + 12 * kSecondsPerHour;
        return start <= now ? std::optional(start) : std::nullopt;
    }
};

template <class Cup>
std::string keyOf(std::string_view name) {
    return fmt::format("{}.{}", Cup::kKey, name);
}

struct Moment {
    uint32_t stage = 0;
    uint32_t round = 0;
    uint32_t section = 0;
};

template <class Cup>
Moment now() {
    Store& store = World::current().store;
    return {static_cast<uint32_t>(store.number(keyOf<Cup>("at.stage"))),
            static_cast<uint32_t>(store.number(keyOf<Cup>("at.round"))),
            static_cast<uint32_t>(store.number(keyOf<Cup>("at.section")))};
}

/// Whether the matches of that round are fought by now. Between evenings every match of the last one is, a world
/// holding the cup of an evening before its own first.
template <class Cup>
bool isDecided(const Moment& at, uint32_t stage, uint32_t round) {
    if (at.stage == 0) return true;
    if (stage != at.stage) return stage < at.stage;
    return round < at.round || (round == at.round && at.section == 3);
}

/// The role first, then the cast; the zone seeds the cast the other way round, then its guests.
template <class Cup>
std::vector<uint32_t> seeds(Role& role) {
    std::vector<uint32_t> ids{role.player.id()};
    std::vector<uint32_t> cast = castIds();
    if constexpr (Cup::kZone) {
        std::ranges::reverse(cast);
        for (uint32_t guest = 0; guest < std::size(kZoneGuests); ++guest) cast.push_back(kFirstZoneGuest + guest);
    }
    for (const uint32_t id : cast) {
        if (ids.size() < Cup::kSeeds) ids.push_back(id);
    }
    require(ids.size() == Cup::kSeeds);
    return ids;
}

sim::Team cupTeam(Role& player) {
    const lineup::Lineup saved = lineupOf(player, lineup::CHAMPION);
    const bool any = std::ranges::any_of(saved.heroid(), [](uint64_t id) { return id != 0; });
    return teamOf(player, any ? lineup::CHAMPION : lineup::LEVEL);
}

int64_t powerOf(Role& role, uint32_t id) {
    int64_t power = 0;
    Role& player = zoneRoleOf(role, id);
    for (const hero::Hero* hero : heroesOf(player, lineupOf(player, lineup::LEVEL))) power += hero->fight();
    return power;
}

struct Result {
    uint64_t battleid = 0;
    bool atkWon = false;
};

/// Each match of a cup is fought once, when its result is first asked for.
template <class Cup>
Result resultOf(Role& role, uint32_t atk, uint32_t def) {
    static std::map<std::pair<uint32_t, uint32_t>, Result> fought;
    const auto key = std::pair{atk, def};
    if (const auto found = fought.find(key); found != fought.end()) return found->second;
    const FoughtBattle battle = fight(cupTeam(zoneRoleOf(role, atk)), cupTeam(zoneRoleOf(role, def)), kCupFightType);
    return fought[key] = {battle.id, battle.won()};
}

struct Match {
    uint32_t atk = 0;
    uint32_t def = 0;
    uint32_t group = 1;
};

/// Whether the cup stands between evenings before any has run in this world: it shows the one before, which nobody here
/// saw fought.
template <class Cup>
bool beforeTheFirstEvening() {
    return now<Cup>().stage == 0 && World::current().store.number(keyOf<Cup>("evening")) == 0;
}

/// A result of the evening before this world's first, or one that nobody watches: to the stronger team, without a
/// battle.
Result byPower(Role& role, const Match& match) {
    return {0, powerOf(role, match.atk) >= powerOf(role, match.def)};
}

template <class Cup>
uint32_t winnerOf(Role& role, const Match& match) {
    const Result result =
        beforeTheFirstEvening<Cup>() ? byPower(role, match) : resultOf<Cup>(role, match.atk, match.def);
    return result.atkWon ? match.atk : match.def;
}

template <class Cup>
std::vector<Match> roundOf(Role& role, uint32_t stage, uint32_t round);
template <class Cup>
Result resultIn(Role& role, uint32_t stage, uint32_t round, const Match& match);

/// The players by the points of the selection's matches, best first and a tie to the stronger team.
template <class Cup>
std::vector<uint32_t> selectionStandings(Role& role) {
    std::vector<uint32_t> players = seeds<Cup>(role);
    std::map<uint32_t, int64_t> points;
    std::map<uint32_t, int64_t> power;
    for (uint32_t round = 1; round <= Cup::kRoundsOf[1]; ++round) {
        for (const Match& match : roundOf<Cup>(role, 1, round)) {
            const bool atkWon = resultIn<Cup>(role, 1, round, match).atkWon;
            points[atkWon ? match.atk : match.def] += kWinPoints;
            points[atkWon ? match.def : match.atk] -= kWinPoints;
        }
    }
    for (const uint32_t id : players) power[id] = powerOf(role, id);
    std::ranges::stable_sort(players, [&](uint32_t one, uint32_t other) {
        return points[one] != points[other] ? points[one] > points[other] : power[one] > power[other];
    });
    return players;
}

/// The matches of a round, whichever the moment: those of later rounds follow from the earlier results.
template <class Cup>
std::vector<Match> roundOf(Role& role, uint32_t stage, uint32_t round) {
    constexpr int kHalf = Cup::kSeeds / 2;
    const std::vector<uint32_t> players = seeds<Cup>(role);
    std::vector<Match> matches;
    if (stage == 1) {
        for (int index = 0; index < kHalf; ++index)
            matches.push_back({players[index], players[kHalf + (index + round - 1) % kHalf],
                               static_cast<uint32_t>(index / (kHalf / Cup::kGroups) + 1)});
        return matches;
    }
    if (stage == 2) {
        // The selection's standings deal the players into the groups in turn, so that each group has one of its best.
        const std::vector<uint32_t> ranked = selectionStandings<Cup>(role);
        for (uint32_t group = 1; group <= Cup::kGroups; ++group) {
            std::vector<uint32_t> left;
            for (size_t place = group - 1; place < ranked.size() && left.size() < 8; place += Cup::kGroups)
                left.push_back(ranked[place]);
            for (uint32_t earlier = 1; earlier < round; ++earlier) {
                std::vector<uint32_t> winners;
                for (size_t at = 0; at + 1 < left.size(); at += 2)
                    winners.push_back(winnerOf<Cup>(role, {left[at], left[at + 1], group}));
                left = winners;
            }
            for (size_t at = 0; at + 1 < left.size(); at += 2) matches.push_back({left[at], left[at + 1], group});
        }
        return matches;
    }
    std::vector<uint32_t> left;
    for (const Match& final : roundOf<Cup>(role, 2, 3)) left.push_back(winnerOf<Cup>(role, final));
    for (uint32_t earlier = 1; earlier < round; ++earlier) {
        std::vector<uint32_t> winners;
        for (size_t at = 0; at + 1 < left.size(); at += 2)
            winners.push_back(winnerOf<Cup>(role, {left[at], left[at + 1]}));
        left = winners;
    }
    const size_t count = left.size() / 2;
    for (size_t at = 0; at + 1 < left.size(); at += 2) {
        // The zone's finals are two halves until the final itself.
        const bool secondHalf = Cup::kZone && count > 1 && at / 2 >= count / 2;
        matches.push_back({left[at], left[at + 1], secondHalf ? 2u : 1u});
    }
    return matches;
}

template <class Cup>
void fillActor(typename Cup::Actor& actor, Role& role, uint32_t id) {
    Role& player = zoneRoleOf(role, id);
    if constexpr (Cup::kZone) actor.set_actorid(zoneActorOf(id));
    actor.set_playerid(id);
    actor.set_name(zoneNameOf(role, id));
    actor.set_lv(static_cast<uint32_t>(player.player.lv()));
    const player::Player& look = zoneLookOf(role, id);
    actor.set_headid(look.configid());
    actor.set_frameid(look.head_frame());
    actor.set_title(player.player.title());
    const lineup::Lineup line = lineupOf(player, lineup::LEVEL);
    *actor.mutable_lineup() = line;
    for (const hero::Hero* hero : heroesOf(player, line)) *actor.add_hero() = *hero;
}

/// The round's match for bets: the first one without the role.
template <class Cup>
std::optional<Match> guessMatch(Role& role, const Moment& at) {
    if (at.stage == 0) return std::nullopt;
    for (const Match& match : roundOf<Cup>(role, at.stage, at.round)) {
        if (match.atk != role.player.id() && match.def != role.player.id()) return match;
    }
    return std::nullopt;
}

/// The result of a match of a round. Fought where it can be watched: the role's own matches, every match of the groups
/// and the finals, and each round's match for bets; the selection's other matches, which nobody watches, go to the
/// stronger team. So does every match of the evening before this world's first: its battles are older than those
/// the server keeps, so that a replay of one finds none.
template <class Cup>
Result resultIn(Role& role, uint32_t stage, uint32_t round, const Match& match) {
    if (beforeTheFirstEvening<Cup>()) {
        // Numbered apart from the battles fought here, whose numbers they leave as they were.
        static std::map<std::pair<uint32_t, uint32_t>, uint64_t> unkept;
        uint64_t& battle = unkept[{match.atk, match.def}];
        if (battle == 0) battle = kUnkeptBattles + unkept.size();
        return {battle, byPower(role, match).atkWon};
    }
    const auto forBets = [&] {
        const std::optional<Match> taken = guessMatch<Cup>(role, {stage, round, 1});
        return taken && taken->atk == match.atk && taken->def == match.def;
    };
    const bool watched = stage != 1 || match.atk == role.player.id() || match.def == role.player.id() || forBets();
    return watched ? resultOf<Cup>(role, match.atk, match.def) : byPower(role, match);
}

/// A match of a round, with its result once it is decided.
template <class Cup>
void fillVersus(typename Cup::Versus& versus, Role& role, const Match& match, std::optional<Result> result) {
    fillActor<Cup>(*versus.mutable_atk(), role, match.atk);
    fillActor<Cup>(*versus.mutable_def(), role, match.def);
    versus.set_groupid(match.group);
    if (!result) return;
    versus.set_battleid(result->battleid);
    versus.set_atkwin(result->atkWon ? 1 : 0);
}

/// The result of a match at a moment, once it is decided.
template <class Cup>
std::optional<Result> resultBy(Role& role, const Moment& at, uint32_t stage, uint32_t round, const Match& match) {
    if (!isDecided<Cup>(at, stage, round)) return std::nullopt;
    return resultIn<Cup>(role, stage, round, match);
}

void giveEveningCoins(Role& role);

template <class Cup>
typename Cup::StageResp showStage(Role& role, const typename Cup::StageReq& request) {
    const Moment at = now<Cup>();
    // The client asks for the stages on entering: one who comes while the zone's evening runs has its coins then.
    if constexpr (Cup::kZone) {
        if (at.stage != 0) giveEveningCoins(role);
    }
    typename Cup::StageResp reply;
    reply.set_req_stage(request.stage());
    reply.set_curr_stage(at.stage);
    reply.set_curr_round(at.round);
    reply.set_curr_section(at.section);
    const uint32_t stage = request.stage();
    require(stage >= 1 && stage <= 3);
    const uint32_t last = at.stage == 0 || stage < at.stage ? Cup::kRoundsOf[stage] : stage == at.stage ? at.round : 0;
    for (uint32_t round = 1; round <= last; ++round) {
        auto& shown = *reply.add_round();
        for (const Match& match : roundOf<Cup>(role, stage, round))
            fillVersus<Cup>(*shown.add_versus(), role, match, resultBy<Cup>(role, at, stage, round, match));
    }
    return reply;
}

std::pair<uint32_t, uint32_t> oddsOf(Role& role, const Match& match) {
    const int64_t atk = powerOf(role, match.atk);
    const int64_t def = powerOf(role, match.def);
    const int share = atk + def > 0 ? static_cast<int>(atk * 100 / (atk + def)) : 50;
    for (const TAB_ChampionGambling& row : g_tabSrc<TAB_ChampionGambling>()) {
        if (share >= row.u_LeftRatio.min && share <= row.u_LeftRatio.max)
            return {static_cast<uint32_t>(row.LeftOdds), static_cast<uint32_t>(row.RightOdds)};
    }
    return {17500, 17500};
}

/// The bets of each evening are kept apart, so that the next one takes bets on its rounds afresh.
template <class Cup>
std::string betKey(const Moment& at) {
    const int64_t evening = World::current().store.number(keyOf<Cup>("evening"));
    return fmt::format("{}.bet.{}.{}.{}", Cup::kKey, evening, at.stage, at.round);
}

template <class Cup>
typename Cup::GuessInfoResp showGuess(Role& role) {
    typename Cup::GuessInfoResp reply;
    const Moment at = now<Cup>();
    const std::optional<Match> match = guessMatch<Cup>(role, at);
    if (!match) return reply;
    fillVersus<Cup>(*reply.mutable_vs(), role, *match, resultBy<Cup>(role, at, at.stage, at.round, *match));
    const auto [atkOdds, defOdds] = oddsOf(role, *match);
    reply.set_atk_odds(atkOdds);
    reply.set_def_odds(defOdds);
    reply.set_guessed(role.store.number(betKey<Cup>(at) + ".side") != 0 ? 1 : 0);
    return reply;
}

/// The zone's guess coins of the role, which the zone tells in a push of their own.
int64_t& zoneCoins(Role& role) {
    return role.store.number("zonecup.coins");
}

void pushZoneCoins(Role& role) {
    zone::MSG_ZONE_CHAMP_GUESS_MONEY_RESP coins;
    coins.set_guessnum(zoneCoins(role));
    role.push(std::move(coins));
}

template <class Cup>
void chargeStake(Role& role, int64_t stake) {
    if constexpr (Cup::kZone) {
        require(stake <= zoneCoins(role), msg::ERR_ITEM_NOT_ENOUGH);
        zoneCoins(role) -= stake;
        pushZoneCoins(role);
    } else {
        charge(role, {kGuessCoins, stake});
    }
}

template <class Cup>
void payOut(Role& role, int64_t paid, Awards* awards) {
    if constexpr (Cup::kZone) {
        zoneCoins(role) += paid;
        pushZoneCoins(role);
        item::Award& award = *awards->Add();
        award.set_award_type(item::at_item);
        award.set_configid(kGuessCoins);
        award.set_count(paid);
    } else {
        grant(role, {kGuessCoins, paid}, awards);
    }
}

/// A bet of guess coins on a side of the round's match, while bets are taken, once a round.
template <class Cup>
typename Cup::GuessResp takeBet(Role& role, const typename Cup::GuessReq& request) {
    const Moment at = now<Cup>();
    const std::optional<Match> match = guessMatch<Cup>(role, at);
    require(match && at.section == 2);
    const uint32_t side = Cup::sideOf(request);
    require(side != 0 && (side == match->atk || side == match->def));
    require(request.num() >= 10 && request.num() % 10 == 0);
    require(role.store.number(betKey<Cup>(at) + ".side") == 0);
    chargeStake<Cup>(role, request.num());
    role.store.number(betKey<Cup>(at) + ".side") = side;
    role.store.number(betKey<Cup>(at) + ".num") = request.num();
    const auto [atkOdds, defOdds] = oddsOf(role, *match);
    role.store.number(betKey<Cup>(at) + ".odds") = side == match->atk ? atkOdds : defOdds;
    typename Cup::GuessResp reply;
    Cup::setSide(reply, side);
    return reply;
}

template <class Cup>
void fillSides(auto& log, Role& role, const Match& match) {
    Role& atk = zoneRoleOf(role, match.atk);
    Role& def = zoneRoleOf(role, match.def);
    log.set_atk_id(match.atk);
    log.set_atk_name(zoneNameOf(role, match.atk));
    log.set_atk_lv(static_cast<uint32_t>(atk.player.lv()));
    log.set_atk_configid(zoneLookOf(role, match.atk).configid());
    log.set_atk_headframe(zoneLookOf(role, match.atk).head_frame());
    log.set_def_id(match.def);
    log.set_def_name(zoneNameOf(role, match.def));
    log.set_def_lv(static_cast<uint32_t>(def.player.lv()));
    log.set_def_configid(zoneLookOf(role, match.def).configid());
    log.set_def_headframe(zoneLookOf(role, match.def).head_frame());
    if constexpr (requires { log.set_atk_serverid(1u); }) {
        if constexpr (Cup::kZone) {
            log.set_atk_serverid(zoneServerOf(match.atk));
            log.set_def_serverid(zoneServerOf(match.def));
        }
    }
}

/// Every round of the evening up to the moment, in order.
template <class Cup, class Each>
void eachRoundSoFar(const Moment& at, Each each) {
    for (uint32_t stage = 1; stage <= 3; ++stage) {
        for (uint32_t round = 1; round <= Cup::kRoundsOf[stage]; ++round) {
            if (at.stage != 0 && (stage > at.stage || (stage == at.stage && round > at.round))) return;
            each(stage, round);
        }
    }
}

template <class Cup>
typename Cup::GuessListResp listBets(Role& role) {
    typename Cup::GuessListResp reply;
    const Moment at = now<Cup>();
    eachRoundSoFar<Cup>(at, [&](uint32_t stage, uint32_t round) {
        const Moment of{stage, round, 0};
        const int64_t side = role.store.number(betKey<Cup>(of) + ".side");
        if (side == 0) return;
        const std::optional<Match> match = guessMatch<Cup>(role, {stage, round, 1});
        if (!match) return;
        auto& log = *reply.add_log();
        fillSides<Cup>(log, role, *match);
        log.set_stage(stage);
        log.set_round(round);
        log.set_betnum(role.store.number(betKey<Cup>(of) + ".num"));
        log.set_awardnum(role.store.number(betKey<Cup>(of) + ".paid"));
        if (isDecided<Cup>(at, stage, round)) {
            const Result result = resultIn<Cup>(role, stage, round, *match);
            log.set_battleid(result.battleid);
            log.set_atkwin(result.atkWon ? 1 : 0);
        }
    });
    return reply;
}

template <class Cup>
typename Cup::LogResp listMatches(Role& role) {
    typename Cup::LogResp reply;
    const Moment at = now<Cup>();
    eachRoundSoFar<Cup>(at, [&](uint32_t stage, uint32_t round) {
        if (!isDecided<Cup>(at, stage, round)) return;
        for (const Match& match : roundOf<Cup>(role, stage, round)) {
            if (match.atk != role.player.id() && match.def != role.player.id()) continue;
            const Result result = resultIn<Cup>(role, stage, round, match);
            auto& log = *reply.add_log();
            fillSides<Cup>(log, role, match);
            log.set_battleid(result.battleid);
            log.set_atkwin(result.atkWon ? 1 : 0);
            const bool won = result.atkWon == (match.atk == role.player.id());
            log.set_off_score(static_cast<int32_t>(won ? kWinPoints : -kWinPoints));
            log.set_stage(stage);
            log.set_round(round);
        }
    });
    return reply;
}

std::vector<arena::Bullet>& comments() {
    static std::vector<arena::Bullet> list = [] {
        std::vector<arena::Bullet> cast;
        const std::vector<uint32_t> ids = castIds();
        for (size_t index = 0; index < std::size(kComments); ++index) {
            arena::Bullet& bullet = cast.emplace_back();
            bullet.set_playerid(ids[index % ids.size()]);
            bullet.set_context(std::string(kComments[index]));
        }
        return cast;
    }();
    return list;
}

arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP listComments(Role&) {
    arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP reply;
    for (const arena::Bullet& bullet : comments()) *reply.add_bullet() = bullet;
    return reply;
}

/// A comment of 1 to 40 characters, for gold; it is stored as written and shown as text.
arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP takeComment(Role& role, const arena::MSG_ARENA_CHAMP_SEND_BULLET_REQ& request) {
    const std::string& text = request.context();
    const size_t characters =
        static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) != 0x80; }));
    require(characters >= 1 && characters <= kCommentLength);
    charge(role, {itemId::kGold, kCommentGold});
    arena::Bullet& bullet = comments().emplace_back();
    bullet.set_playerid(role.player.id());
    bullet.set_context(text);
    arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP reply;
    *reply.mutable_bullet() = bullet;
    return reply;
}

/// The zone's comments are not asked for: it sends each new one as it is written, here one of the cast's a section.
void pushZoneComment(Role& role) {
    int64_t& written = World::current().store.number("zonecup.comments");
    const std::vector<uint32_t> cast = castIds();
    zone::MSG_ZONE_CHAMP_BULLET_LIST_RESP list;
    zone::Bullet& bullet = *list.add_bullet();
    bullet.set_playerid(cast[static_cast<size_t>(written) % cast.size()]);
    bullet.set_context(std::string(kComments[static_cast<size_t>(written) % std::size(kComments)]));
    ++written;
    role.push(std::move(list));
}

/// Bets whose match is fought are paid at their odds, and the pay-out pushed.
template <class Cup>
void settleBets(Role& role) {
    const Moment at = now<Cup>();
    eachRoundSoFar<Cup>(at, [&](uint32_t stage, uint32_t round) {
        const std::string key = betKey<Cup>({stage, round, 0});
        const int64_t side = role.store.number(key + ".side");
        if (side == 0 || role.store.number(key + ".settled") != 0 || !isDecided<Cup>(at, stage, round)) return;
        role.store.number(key + ".settled") = 1;
        const std::optional<Match> match = guessMatch<Cup>(role, {stage, round, 1});
        if (!match || winnerOf<Cup>(role, *match) != static_cast<uint32_t>(side)) return;
        const int64_t paid = role.store.number(key + ".num") * role.store.number(key + ".odds") / 10000;
        role.store.number(key + ".paid") = paid;
        typename Cup::GuessAwardResp award;
        payOut<Cup>(role, paid, award.mutable_award());
        role.push(std::move(award));
    });
}

/// The guess coins of the zone come once an evening, to whoever is there when it begins or comes while it runs.
void giveEveningCoins(Role& role) {
    const int64_t evening = World::current().store.number(keyOf<ZoneCup>("evening"));
    int64_t& given = role.store.number("zonecup.coinsGiven");
    if (given == evening) return;
    given = evening;
    zoneCoins(role) += kZoneEveningCoins;
    pushZoneCoins(role);
}

/// The cup's players by the points of the evening's matches fought so far, between evenings of the last one: each
/// from the same start, a win's points up and a loss's down, best first and a tie to the stronger team; with the
/// matches that the role fought and won.
template <class Cup>
CupStandings standingsOf(Role& role) {
    const Moment at = now<Cup>();
    const std::vector<uint32_t> players = seeds<Cup>(role);
    std::map<uint32_t, int64_t> points;
    CupStandings standings;
    eachRoundSoFar<Cup>(at, [&](uint32_t stage, uint32_t round) {
        if (!isDecided<Cup>(at, stage, round)) return;
        for (const Match& match : roundOf<Cup>(role, stage, round)) {
            const uint32_t winner = resultIn<Cup>(role, stage, round, match).atkWon ? match.atk : match.def;
            points[winner] += kWinPoints;
            points[winner == match.atk ? match.def : match.atk] -= kWinPoints;
            if (match.atk != role.player.id() && match.def != role.player.id()) continue;
            ++standings.fights;
            standings.wins += winner == role.player.id() ? 1 : 0;
        }
    });
    std::map<uint32_t, int64_t> power;
    for (const uint32_t id : players) {
        standings.rows.push_back({id, kStartingPoints + points[id]});
        power[id] = powerOf(role, id);
    }
    std::ranges::stable_sort(standings.rows, [&](const CupStanding& one, const CupStanding& other) {
        return one.score != other.score ? one.score > other.score : power[one.id] > power[other.id];
    });
    return standings;
}

/// What the server pushes to a role when the evening moves.
template <class Cup>
void tell(Role& role, const Moment& from, const Moment& to) {
    if (from.stage == 0 && to.stage != 0) {
        if constexpr (Cup::kZone) giveEveningCoins(role);
        role.push(typename Cup::StartResp{});
    }
    settleBets<Cup>(role);
    if (to.stage == 0) {
        if (from.stage != 0) role.push(typename Cup::EndResp{});
        return;
    }
    if (to.section == 1) {
        for (const Match& match : roundOf<Cup>(role, to.stage, to.round)) {
            if (match.atk != role.player.id() && match.def != role.player.id()) continue;
            typename Cup::VersusResp versus;
            fillVersus<Cup>(*versus.mutable_versus(), role, match, std::nullopt);
            role.push(std::move(versus));
        }
    }
    if constexpr (Cup::kZone) pushZoneComment(role);
    typename Cup::UpdateResp update;
    update.set_stage(to.stage);
    update.set_round(to.round);
    update.set_section(to.section);
    role.push(std::move(update));
}

/// Moves the evening to a moment, one that begins an evening from `start`, and tells the roles.
template <class Cup>
void moveTo(Moment to, int64_t start, const std::vector<Role*>& told) {
    Store& store = World::current().store;
    const Moment from = now<Cup>();
    store.number(keyOf<Cup>("at.stage")) = to.stage;
    store.number(keyOf<Cup>("at.round")) = to.round;
    store.number(keyOf<Cup>("at.section")) = to.section;
    if (to.stage != 0 && store.number(keyOf<Cup>("startTime")) == 0) store.number(keyOf<Cup>("startTime")) = start;
    if (from.stage == 0 && to.stage != 0) ++store.number(keyOf<Cup>("evening"));
    if (to.stage == 0) store.number(keyOf<Cup>("startTime")) = 0;
    for (Role* role : told) tell<Cup>(*role, from, to);
}

std::vector<Role*> rolesInScene() {
    std::vector<Role*> roles;
    for (Session* session : World::current().sessions) {
        if (session->inScene) roles.push_back(&session->role());
    }
    return roles;
}

/// Where an evening stands that long after its start, by the rounds of the cup's table in order, each section as long
/// as the table says; nowhere once its last battle is over.
template <class Cup>
Moment momentAfter(int64_t elapsed) {
    for (const typename Cup::Rule& row : g_tabSrc<typename Cup::Rule>()) {
        const int64_t sections[] = {row.u_SectionTime.preparation, row.u_SectionTime.betting, row.u_SectionTime.battle};
        for (uint32_t section = 1; section <= 3; ++section) {
            if (elapsed < sections[section - 1])
                return {static_cast<uint32_t>(row.Stage), static_cast<uint32_t>(row.Round), section};
            elapsed -= sections[section - 1];
        }
    }
    return {};
}

/// Moves the evening when its hours say so. Only a change of what they say moves it, so that the moment a command
/// has set stands until the next section is due.
template <class Cup>
void keepHours() {
    const int64_t at = World::now();
    const std::optional<int64_t> begun = Cup::eveningBegun(at);
    const Moment due = begun ? momentAfter<Cup>(at - *begun) : Moment{};
    Store& store = World::current().store;
    // The same section of another evening is another moment.
    const std::string code =
        due.stage == 0 ? std::string() : fmt::format("{} {}.{}.{}", *begun, due.stage, due.round, due.section);
    if (store.text(keyOf<Cup>("due")) == code) return;
    World::current().transact([&] {
        store.text(keyOf<Cup>("due")) = code;
        const std::vector<Role*> told = rolesInScene();
        // An evening still running when the next one is due, after a long time away, ends first.
        const int64_t running = store.number(keyOf<Cup>("startTime"));
        if (due.stage != 0 && running != 0 && running != *begun) moveTo<Cup>({}, 0, told);
        moveTo<Cup>(due, begun.value_or(0), told);
    });
}

/// A command's moment is told to whoever is in the game, and to the role that entered last in any case.
template <class Cup>
void moveByCommand(Moment to) {
    std::vector<Role*> told = rolesInScene();
    Role& current = World::current().currentRole();
    if (std::ranges::find(told, &current) == told.end()) told.push_back(&current);
    moveTo<Cup>(to, World::now(), told);
}

/// The words of a command that moves an evening: a stage (1 to 3), round and section (1 ready, 2 bets, 3 battle);
/// 0 0 0 ends it.
template <class Cup>
Moment momentOf(const Arguments& arguments) {
    const auto stage = static_cast<uint32_t>(std::clamp<int64_t>(arguments.number(0), 0, 3));
    const auto round =
        stage == 0 ? 0 : static_cast<uint32_t>(std::clamp<int64_t>(arguments.number(1), 1, Cup::kRoundsOf[stage]));
    const auto section = stage == 0 ? 0 : static_cast<uint32_t>(std::clamp<int64_t>(arguments.number(2), 1, 3));
    return {stage, round, section};
}

const Feature kArenaCup([](Registry& on) {
    on.request(&showStage<LocalCup>);
    on.request(&showGuess<LocalCup>);
    on.request(&takeBet<LocalCup>);
    on.request(&listBets<LocalCup>);
    on.request(&listMatches<LocalCup>);
    on.request(listComments);
    on.request(takeComment);
    on.request(&showStage<ZoneCup>);
    on.request(&showGuess<ZoneCup>);
    on.request(&takeBet<ZoneCup>);
    on.request(&listBets<ZoneCup>);
    on.request(&listMatches<ZoneCup>);
    on.command("cup-at STAGE ROUND SECTION", [](const Arguments& arguments) {
        moveByCommand<LocalCup>(momentOf<LocalCup>(arguments));
        return "";
    });
    on.command("zonecup-at STAGE ROUND SECTION", [](const Arguments& arguments) {
        moveByCommand<ZoneCup>(momentOf<ZoneCup>(arguments));
        return "";
    });
    on.clockMoved(&keepHours<LocalCup>);
    on.clockMoved(&keepHours<ZoneCup>);
});

}  // namespace

CupStandings cupStandings(Role& role, bool zone) {
    return zone ? standingsOf<ZoneCup>(role) : standingsOf<LocalCup>(role);
}

}  // namespace tarn::server
