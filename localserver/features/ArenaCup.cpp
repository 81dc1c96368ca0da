// The champion cup's evening on this server: the role and the cast play a selection of six rounds, then four groups
// of eight and the finals. A command sets the moment of the evening (stage, round, section), pushing what the server
// sends then; the pairings follow from the seeds and the results fought, the match of each round taken for bets has
// odds from the two sides' power, bets are paid once their match is fought, and comments come from the cast.
#include <algorithm>
#include <map>

#include "data/rules/Items.h"
#include "data/tables/ArenaTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/arena.pb.h"

namespace tarn::server {
namespace {

constexpr int kCupFightType = 5001;
constexpr int kSeeds = 32;
constexpr int kGroups = 4;
constexpr uint32_t kRoundsOf[] = {0, 6, 3, 2};
constexpr int64_t kCommentGold = 1000;
constexpr size_t kCommentLength = 40;
constexpr int kGuessCoins = 8029;
constexpr int64_t kWinPoints = 3;
constexpr std::string_view kComments[] = {
    "这一轮稳了！", "红方加油", "冲冲冲", "半决赛见", "蓝方必胜", "好期待决赛",
};

struct Moment {
    uint32_t stage = 0;
    uint32_t round = 0;
    uint32_t section = 0;
};

Moment now() {
    Store& store = World::current().store;
    return {static_cast<uint32_t>(store.number("cup.at.stage")), static_cast<uint32_t>(store.number("cup.at.round")),
            static_cast<uint32_t>(store.number("cup.at.section"))};
}

/// Whether the matches of that round are fought by now.
bool isDecided(const Moment& at, uint32_t stage, uint32_t round) {
    if (at.stage == 0) return World::current().store.number("cup.played") != 0;
    if (stage != at.stage) return stage < at.stage;
    return round < at.round || (round == at.round && at.section == 3);
}

/// The role first, then the cast.
std::vector<uint32_t> seeds(Role& role) {
    std::vector<uint32_t> ids{role.player.id()};
    for (const uint32_t id : castIds()) {
        if (ids.size() < kSeeds) ids.push_back(id);
    }
    return ids;
}

Role& roleOf(Role& role, uint32_t id) {
    return id == role.player.id() ? role : World::current().role(id);
}

sim::Team cupTeam(Role& player) {
    const lineup::Lineup saved = lineupOf(player, lineup::CHAMPION);
    const bool any = std::ranges::any_of(saved.heroid(), [](uint64_t id) { return id != 0; });
    return teamOf(player, any ? lineup::CHAMPION : lineup::LEVEL);
}

struct Result {
    uint64_t battleid = 0;
    bool atkWon = false;
};

/// Each match is fought once, when its result is first asked for.
Result resultOf(Role& role, uint32_t atk, uint32_t def) {
    static std::map<std::pair<uint32_t, uint32_t>, Result> fought;
    const auto key = std::pair{atk, def};
    if (const auto found = fought.find(key); found != fought.end()) return found->second;
    const FoughtBattle battle = fight(cupTeam(roleOf(role, atk)), cupTeam(roleOf(role, def)), kCupFightType);
    return fought[key] = {battle.id, battle.won()};
}

struct Match {
    uint32_t atk = 0;
    uint32_t def = 0;
    uint32_t group = 1;
};

uint32_t winnerOf(Role& role, const Match& match) {
    return resultOf(role, match.atk, match.def).atkWon ? match.atk : match.def;
}

/// The matches of a round, whichever the moment: those of later rounds follow from the earlier results.
std::vector<Match> roundOf(Role& role, uint32_t stage, uint32_t round) {
    const std::vector<uint32_t> players = seeds(role);
    std::vector<Match> matches;
    if (stage == 1) {
        for (int index = 0; index < kSeeds / 2; ++index)
            matches.push_back({players[index], players[kSeeds / 2 + (index + round - 1) % (kSeeds / 2)],
                               static_cast<uint32_t>(index / kGroups + 1)});
        return matches;
    }
    if (stage == 2) {
        for (uint32_t group = 1; group <= kGroups; ++group) {
            std::vector<uint32_t> left(players.begin() + (group - 1) * 8, players.begin() + group * 8);
            for (uint32_t earlier = 1; earlier < round; ++earlier) {
                std::vector<uint32_t> winners;
                for (size_t at = 0; at + 1 < left.size(); at += 2)
                    winners.push_back(winnerOf(role, {left[at], left[at + 1], group}));
                left = winners;
            }
            for (size_t at = 0; at + 1 < left.size(); at += 2) matches.push_back({left[at], left[at + 1], group});
        }
        return matches;
    }
    std::vector<uint32_t> left;
    for (const Match& final : roundOf(role, 2, 3)) left.push_back(winnerOf(role, final));
    for (uint32_t earlier = 1; earlier < round; ++earlier) {
        std::vector<uint32_t> winners;
        for (size_t at = 0; at + 1 < left.size(); at += 2) winners.push_back(winnerOf(role, {left[at], left[at + 1]}));
        left = winners;
    }
    for (size_t at = 0; at + 1 < left.size(); at += 2) matches.push_back({left[at], left[at + 1], 1});
    return matches;
}

void fillActor(arena::ChampActor& actor, Role& role, uint32_t id) {
    Role& player = roleOf(role, id);
    actor.set_playerid(id);
    actor.set_name(player.player.name());
    actor.set_lv(static_cast<uint32_t>(player.player.lv()));
    actor.set_headid(player.player.configid());
    actor.set_frameid(player.player.head_frame());
    actor.set_title(player.player.title());
    const lineup::Lineup line = lineupOf(player, lineup::LEVEL);
    *actor.mutable_lineup() = line;
    for (const hero::Hero* hero : heroesOf(player, line)) *actor.add_hero() = *hero;
}

int64_t powerOf(Role& role, uint32_t id) {
    int64_t power = 0;
    Role& player = roleOf(role, id);
    for (const hero::Hero* hero : heroesOf(player, lineupOf(player, lineup::LEVEL))) power += hero->fight();
    return power;
}

void fillVersus(arena::ChampVersus& versus, Role& role, const Match& match, bool decided) {
    fillActor(*versus.mutable_atk(), role, match.atk);
    fillActor(*versus.mutable_def(), role, match.def);
    versus.set_groupid(match.group);
    if (!decided) return;
    const Result result = resultOf(role, match.atk, match.def);
    versus.set_battleid(result.battleid);
    versus.set_atkwin(result.atkWon ? 1 : 0);
}

arena::MSG_ARENA_CHAMP_STAGE_RESP showStage(Role& role, const arena::MSG_ARENA_CHAMP_STAGE_REQ& request) {
    const Moment at = now();
    arena::MSG_ARENA_CHAMP_STAGE_RESP reply;
    reply.set_req_stage(request.stage());
    reply.set_curr_stage(at.stage);
    reply.set_curr_round(at.round);
    reply.set_curr_section(at.section);
    const uint32_t stage = request.stage();
    require(stage >= 1 && stage <= 3);
    const bool played = World::current().store.number("cup.played") != 0;
    const uint32_t last = at.stage == 0       ? (played ? kRoundsOf[stage] : 0)
                          : stage < at.stage  ? kRoundsOf[stage]
                          : stage == at.stage ? at.round
                                              : 0;
    for (uint32_t round = 1; round <= last; ++round) {
        arena::ChampRound& shown = *reply.add_round();
        for (const Match& match : roundOf(role, stage, round))
            fillVersus(*shown.add_versus(), role, match, isDecided(at, stage, round));
    }
    return reply;
}

/// The round's match for bets: the first one without the role.
std::optional<Match> guessMatch(Role& role, const Moment& at) {
    if (at.stage == 0) return std::nullopt;
    for (const Match& match : roundOf(role, at.stage, at.round)) {
        if (match.atk != role.player.id() && match.def != role.player.id()) return match;
    }
    return std::nullopt;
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

std::string betKey(const Moment& at) {
    return fmt::format("cup.bet.{}.{}", at.stage, at.round);
}

arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP showGuess(Role& role) {
    arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP reply;
    const Moment at = now();
    const std::optional<Match> match = guessMatch(role, at);
    if (!match) return reply;
    fillVersus(*reply.mutable_vs(), role, *match, isDecided(at, at.stage, at.round));
    const auto [atkOdds, defOdds] = oddsOf(role, *match);
    reply.set_atk_odds(atkOdds);
    reply.set_def_odds(defOdds);
    reply.set_guessed(role.store.number(betKey(at) + ".side") != 0 ? 1 : 0);
    return reply;
}

/// A bet of guess coins on a side of the round's match, while bets are taken, once a round.
arena::MSG_ARENA_CHAMP_GUESS_RESP takeBet(Role& role, const arena::MSG_ARENA_CHAMP_GUESS_REQ& request) {
    const Moment at = now();
    const std::optional<Match> match = guessMatch(role, at);
    require(match && at.section == 2);
    require(request.playerid() == match->atk || request.playerid() == match->def);
    require(request.num() >= 10 && request.num() % 10 == 0);
    require(role.store.number(betKey(at) + ".side") == 0);
    charge(role, {kGuessCoins, request.num()});
    role.store.number(betKey(at) + ".side") = request.playerid();
    role.store.number(betKey(at) + ".num") = request.num();
    const auto [atkOdds, defOdds] = oddsOf(role, *match);
    role.store.number(betKey(at) + ".odds") = request.playerid() == match->atk ? atkOdds : defOdds;
    arena::MSG_ARENA_CHAMP_GUESS_RESP reply;
    reply.set_playerid(request.playerid());
    return reply;
}

void fillSides(auto& log, Role& role, const Match& match) {
    Role& atk = roleOf(role, match.atk);
    Role& def = roleOf(role, match.def);
    log.set_atk_id(match.atk);
    log.set_atk_name(atk.player.name());
    log.set_atk_lv(static_cast<uint32_t>(atk.player.lv()));
    log.set_atk_configid(atk.player.configid());
    log.set_atk_headframe(atk.player.head_frame());
    log.set_def_id(match.def);
    log.set_def_name(def.player.name());
    log.set_def_lv(static_cast<uint32_t>(def.player.lv()));
    log.set_def_configid(def.player.configid());
    log.set_def_headframe(def.player.head_frame());
}

/// Every round of the evening up to the moment, in order.
template <class Each>
void eachRoundSoFar(const Moment& at, Each each) {
    for (uint32_t stage = 1; stage <= 3; ++stage) {
        for (uint32_t round = 1; round <= kRoundsOf[stage]; ++round) {
            if (at.stage != 0 && (stage > at.stage || (stage == at.stage && round > at.round))) return;
            each(stage, round);
        }
    }
}

arena::MSG_ARENA_CHAMP_GUESS_LIST_RESP listBets(Role& role) {
    arena::MSG_ARENA_CHAMP_GUESS_LIST_RESP reply;
    eachRoundSoFar(now(), [&](uint32_t stage, uint32_t round) {
        const Moment of{stage, round, 0};
        const int64_t side = role.store.number(betKey(of) + ".side");
        if (side == 0) return;
        const std::optional<Match> match = guessMatch(role, {stage, round, 1});
        if (!match) return;
        arena::GuessLog& log = *reply.add_log();
        fillSides(log, role, *match);
        log.set_stage(stage);
        log.set_round(round);
        log.set_betnum(role.store.number(betKey(of) + ".num"));
        log.set_awardnum(role.store.number(betKey(of) + ".paid"));
        if (isDecided(now(), stage, round)) {
            const Result result = resultOf(role, match->atk, match->def);
            log.set_battleid(result.battleid);
            log.set_atkwin(result.atkWon ? 1 : 0);
        }
    });
    return reply;
}

arena::MSG_ARENA_CHAMP_LOG_RESP listMatches(Role& role) {
    arena::MSG_ARENA_CHAMP_LOG_RESP reply;
    const Moment at = now();
    eachRoundSoFar(at, [&](uint32_t stage, uint32_t round) {
        if (!isDecided(at, stage, round)) return;
        for (const Match& match : roundOf(role, stage, round)) {
            if (match.atk != role.player.id() && match.def != role.player.id()) continue;
            const Result result = resultOf(role, match.atk, match.def);
            arena::ChampionLog& log = *reply.add_log();
            fillSides(log, role, match);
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

/// Bets whose match is fought are paid at their odds, and the pay-out pushed.
void settleBets(Role& role) {
    const Moment at = now();
    eachRoundSoFar(at, [&](uint32_t stage, uint32_t round) {
        const std::string key = betKey({stage, round, 0});
        const int64_t side = role.store.number(key + ".side");
        if (side == 0 || role.store.number(key + ".settled") != 0 || !isDecided(at, stage, round)) return;
        role.store.number(key + ".settled") = 1;
        const std::optional<Match> match = guessMatch(role, {stage, round, 1});
        if (!match || winnerOf(role, *match) != static_cast<uint32_t>(side)) return;
        const int64_t paid = role.store.number(key + ".num") * role.store.number(key + ".odds") / 10000;
        role.store.number(key + ".paid") = paid;
        arena::MSG_ARENA_CHAMP_GUESS_AWARD_RESP award;
        grant(role, {kGuessCoins, paid}, award.mutable_award());
        role.push(std::move(award));
    });
}

/// Moves the evening to a moment and pushes what the server sends then.
void moveTo(Role& role, Moment to) {
    Store& store = World::current().store;
    const Moment from = now();
    store.number("cup.at.stage") = to.stage;
    store.number("cup.at.round") = to.round;
    store.number("cup.at.section") = to.section;
    if (to.stage != 0) {
        store.number("cup.played") = 1;
        if (store.number("cup.startTime") == 0) store.number("cup.startTime") = World::now();
    }
    if (from.stage == 0 && to.stage != 0) role.push(arena::MSG_ARENA_CHAMP_START_RESP{});
    settleBets(role);
    if (to.stage == 0) {
        store.number("cup.startTime") = 0;
        if (from.stage != 0) role.push(arena::MSG_ARENA_CHAMP_END_RESP{});
        return;
    }
    if (to.section == 1) {
        for (const Match& match : roundOf(role, to.stage, to.round)) {
            if (match.atk != role.player.id() && match.def != role.player.id()) continue;
            arena::MSG_ARENA_CHAMP_VERSUS_RESP versus;
            fillVersus(*versus.mutable_versus(), role, match, false);
            role.push(std::move(versus));
        }
    }
    arena::MSG_ARENA_CHAMP_UPDATE_RESP update;
    update.set_stage(to.stage);
    update.set_round(to.round);
    update.set_section(to.section);
    role.push(std::move(update));
}

const Feature kArenaCup([](Registry& on) {
    on.request(showStage);
    on.request(showGuess);
    on.request(takeBet);
    on.request(listBets);
    on.request(listMatches);
    on.request(listComments);
    on.request(takeComment);
    // The evening at a stage (1 to 3), round and section (1 ready, 2 bets, 3 battle); 0 0 0 ends it.
    on.command("cup-at STAGE ROUND SECTION", [](const Arguments& arguments) {
        const auto stage = static_cast<uint32_t>(std::clamp<int64_t>(arguments.number(0), 0, 3));
        const auto round =
            stage == 0 ? 0 : static_cast<uint32_t>(std::clamp<int64_t>(arguments.number(1), 1, kRoundsOf[stage]));
        const auto section = stage == 0 ? 0 : static_cast<uint32_t>(std::clamp<int64_t>(arguments.number(2), 1, 3));
        moveTo(World::current().currentRole(), {stage, round, section});
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
