// The arena's week: the qualifying arena's season of seven days from a local midnight, its ranking of the cast and the
// role by score, its rivals, challenges fought with the lineups, chests of attacks, fight log and tickets, the champion
// cup's and the cross-server cup's standings, and praise of each board's first places within the day's limit. A
// command sets the day of the season, so that the client can be shown any day of it; another has a rival attack the
// role.
#include <algorithm>

#include "base/Calendar.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/ItemTables.h"
#include "localserver/core/World.h"
#include "localserver/features/ArenaSeason.h"
#include "localserver/features/Zone.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/arena.pb.h"
#include "proto/shop.pb.h"
#include "proto/zone.pb.h"

namespace tarn::server {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kSeasonDays = 7;
constexpr uint32_t kStartingScore = 1000;
constexpr ItemCount kPraiseReward{itemId::kGold, 2000};
constexpr int kTicket = 1007;
constexpr int64_t kTicketPrice = 20;
constexpr int kArenaFightType = 5000;
constexpr int64_t kWinPoints = 32;
constexpr int64_t kLossPoints = 16;
constexpr int kRivalsOffered = 4;
constexpr int kLogLength = 20;

enum class Board { Qualifying, Champion, CrossServer };

/// The day of the season by the calendar (a season begins on Sunday, so that its evenings fall on Tuesday and
/// Friday), unless a command has set another.
int64_t dayOfSeason() {
    const int64_t set = World::current().store.number("arena.day");
    if (set > 0) return set - 1;
    return localTime(World::now()).weekday;
}

uint32_t seasonStart() {
    return static_cast<uint32_t>(World::today() - dayOfSeason() * kDay);
}

std::string boardKey(Board board, std::string_view what) {
    constexpr std::string_view kNames[] = {"arena", "cup", "zonecup"};
    return fmt::format("{}.{}", kNames[static_cast<int>(board)], what);
}

struct Entry {
    uint32_t id;
    int64_t score;
};

/// The board's players, best first: on the qualifying board the cast by a score that steps down, moved by the role's
/// fights, and the role among them; on a cup's, its players by their results.
std::vector<Entry> standings(Role& role, Board board) {
    std::vector<Entry> rows;
    if (board != Board::Qualifying) {
        for (const CupStanding& row : cupStandings(role, board == Board::CrossServer).rows)
            rows.push_back({row.id, row.score});
        return rows;
    }
    const std::vector<uint32_t> cast = castIds();
    for (size_t place = 0; place < cast.size(); ++place) {
        // What the role's fights took from or gave the cast.
        rows.push_back({cast[place], 2200 - static_cast<int64_t>(place) * 40 +
                                         role.store.number(fmt::format("arena.moved.{}", cast[place]))});
    }
    int64_t& score = role.store.number("arena.score");
    if (score == 0) score = kStartingScore;
    rows.push_back({role.player.id(), score});
    std::ranges::stable_sort(rows, std::greater{}, &Entry::score);
    return rows;
}

/// Praises that a player has received on a board, shared by everyone.
int64_t& praiseOf(Board board, uint32_t id) {
    return World::current().store.number(fmt::format("{}.{}", boardKey(board, "praise"), id));
}

/// Bit n - 1 marks place n praised today.
int64_t& praisedPlaces(Role& role, Board board) {
    return role.store.number(boardKey(board, "praisedPlaces"));
}
int64_t& praisedToday(Role& role, Board board) {
    return role.store.number(boardKey(board, "praisedToday"));
}

int thumbsupRow(Board board) {
    switch (board) {
        case Board::Qualifying: return TAB_Thumbsup::kQualifying;
        case Board::Champion: return TAB_Thumbsup::kChampionCup;
        case Board::CrossServer: return TAB_Thumbsup::kCrossServerCup;
    }
    return TAB_Thumbsup::kQualifying;
}

/// The places that may still be praised today: the first ones of the board, but for the role's own.
template <class Add>
void addPraisable(Role& role, Board board, const std::vector<Entry>& rows, Add add) {
    const TAB_Thumbsup& limits = *g_tab<TAB_Thumbsup>(thumbsupRow(board));
    const auto shown = std::min<size_t>(rows.size(), static_cast<size_t>(limits.TopNum));
    for (size_t place = 1; place <= shown; ++place) {
        const bool praised = (praisedPlaces(role, board) >> (place - 1)) & 1;
        if (!praised && rows[place - 1].id != role.player.id()) add(static_cast<uint32_t>(place));
    }
}

void fillRodeo(arena::Rodeo& rodeo, Role& role, const Entry& entry, Board board) {
    // The zone's cup has players of other servers too.
    Role& player = zoneRoleOf(role, entry.id);
    rodeo.set_playerid(entry.id);
    rodeo.set_name(zoneNameOf(role, entry.id));
    rodeo.set_lv(static_cast<uint32_t>(player.player.lv()));
    const player::Player& look = zoneLookOf(role, entry.id);
    rodeo.set_headid(look.configid());
    rodeo.set_frameid(look.head_frame());
    rodeo.set_modelid(podiumFigureOf(look));
    rodeo.set_title(player.player.title());
    rodeo.set_power(player.player.fightpower());
    rodeo.set_praise(static_cast<uint32_t>(praiseOf(board, entry.id)));
    rodeo.set_score(static_cast<uint32_t>(entry.score));
}

void fillActor(zone::Actor& actor, Role& role, const Entry& entry, size_t place) {
    arena::Rodeo brief;
    fillRodeo(brief, role, entry, Board::CrossServer);
    actor.set_actorid(zoneActorOf(entry.id));
    actor.set_playerid(brief.playerid());
    actor.set_name(brief.name());
    actor.set_lv(brief.lv());
    actor.set_headid(brief.headid());
    actor.set_frameid(brief.frameid());
    actor.set_modelid(brief.modelid());
    actor.set_title(brief.title());
    actor.set_power(brief.power());
    actor.set_praise(brief.praise());
    actor.set_score(brief.score());
    actor.set_rank(static_cast<uint32_t>(place));
    actor.set_serverid(1 + entry.id % 3);
}

uint32_t placeOf(const std::vector<Entry>& rows, uint32_t id) {
    const auto found = std::ranges::find(rows, id, &Entry::id);
    return found == rows.end() ? 0 : static_cast<uint32_t>(found - rows.begin()) + 1;
}

/// A praise of a place: refused for the role's own, for a place past the board's praised ones, and past the day's
/// limit. The praised player keeps it; the role gets gold.
template <class Reply>
Reply praise(Role& role, Board board, uint32_t place) {
    const std::vector<Entry> rows = standings(role, board);
    const TAB_Thumbsup& limits = *g_tab<TAB_Thumbsup>(thumbsupRow(board));
    require(place >= 1 && place <= rows.size() && place <= static_cast<uint32_t>(limits.TopNum));
    require(rows[place - 1].id != role.player.id(), msg::ERR_CLICK_SELF);
    require(praisedToday(role, board) < limits.Limit);
    require(((praisedPlaces(role, board) >> (place - 1)) & 1) == 0);
    praisedPlaces(role, board) |= int64_t{1} << (place - 1);
    ++praisedToday(role, board);
    ++praiseOf(board, rows[place - 1].id);
    Reply reply;
    grant(role, kPraiseReward, reply.mutable_award());
    if constexpr (requires { reply.set_praisednum(0u); })
        reply.set_praisednum(static_cast<uint32_t>(praisedToday(role, board)));
    return reply;
}

arena::MSG_ARENA_INIT_RESP showArena(Role& role) {
    const std::vector<Entry> rows = standings(role, Board::Qualifying);
    arena::MSG_ARENA_INIT_RESP reply;
    for (size_t place = 1; place <= std::min<size_t>(3, rows.size()); ++place)
        fillRodeo(*reply.add_rodeo(), role, rows[place - 1], Board::Qualifying);
    addPraisable(role, Board::Qualifying, rows, [&](uint32_t place) {
        if (place <= 3) reply.add_praise(place);
    });
    reply.set_rank(placeOf(rows, role.player.id()));
    // The temple admits by the place last shown.
    role.store.number("arena.place") = reply.rank();
    reply.set_score(static_cast<uint32_t>(role.store.number("arena.score")));
    reply.set_bepraise(static_cast<uint32_t>(praiseOf(Board::Qualifying, role.player.id())));
    reply.set_start_time(seasonStart());
    reply.set_praisednum(static_cast<uint32_t>(praisedToday(role, Board::Qualifying)));
    return reply;
}

arena::MSG_ARENA_RANK_LIST_RESP listArena(Role& role) {
    const std::vector<Entry> rows = standings(role, Board::Qualifying);
    arena::MSG_ARENA_RANK_LIST_RESP reply;
    for (size_t place = 1; place <= rows.size(); ++place)
        fillRodeo(*reply.add_rodeo(), role, rows[place - 1], Board::Qualifying);
    addPraisable(role, Board::Qualifying, rows, [&](uint32_t place) { reply.add_praise(place); });
    return reply;
}

arena::MSG_ARENA_RANK_PRAISE_RESP praiseArena(Role& role, const arena::MSG_ARENA_RANK_PRAISE_REQ& request) {
    return praise<arena::MSG_ARENA_RANK_PRAISE_RESP>(role, Board::Qualifying, request.rank());
}

/// The best rank that the role has ended an evening of a cup at: the rank shown between evenings counts.
uint32_t bestRankOf(Role& role, Board board, uint32_t rank, bool eveningRuns) {
    int64_t& best = role.store.number(boardKey(board, "bestRank"));
    if (!eveningRuns && rank != 0 && (best == 0 || rank < best)) best = rank;
    return static_cast<uint32_t>(best);
}

arena::MSG_ARENA_CHAMP_INIT_RESP showCup(Role& role) {
    const std::vector<Entry> rows = standings(role, Board::Champion);
    arena::MSG_ARENA_CHAMP_INIT_RESP reply;
    for (size_t place = 1; place <= std::min<size_t>(3, rows.size()); ++place)
        fillRodeo(*reply.add_rodeo(), role, rows[place - 1], Board::Champion);
    addPraisable(role, Board::Champion, rows, [&](uint32_t place) {
        if (place <= 3) reply.add_praise(place);
    });
    Store& store = World::current().store;
    reply.set_rank(placeOf(rows, role.player.id()));
    if (reply.rank() != 0) reply.set_score(static_cast<uint32_t>(rows[reply.rank() - 1].score));
    reply.set_max_rank(bestRankOf(role, Board::Champion, reply.rank(), store.number("cup.at.stage") != 0));
    reply.set_bepraise(static_cast<uint32_t>(praiseOf(Board::Champion, role.player.id())));
    const CupStandings evening = cupStandings(role, false);
    reply.set_fight_count(static_cast<uint32_t>(evening.fights));
    reply.set_win_count(static_cast<uint32_t>(evening.wins));
    reply.set_praisednum(static_cast<uint32_t>(praisedToday(role, Board::Champion)));
    // The evening that runs, as the cup's commands set it.
    reply.set_stage(static_cast<uint32_t>(store.number("cup.at.stage")));
    reply.set_round(static_cast<uint32_t>(store.number("cup.at.round")));
    reply.set_section(static_cast<uint32_t>(store.number("cup.at.section")));
    reply.set_start_time(static_cast<uint32_t>(store.number("cup.startTime")));
    return reply;
}

arena::MSG_ARENA_CHAMP_RANK_RESP rankCup(Role& role) {
    const std::vector<Entry> rows = standings(role, Board::Champion);
    arena::MSG_ARENA_CHAMP_RANK_RESP reply;
    for (size_t place = 1; place <= rows.size(); ++place)
        fillRodeo(*reply.add_rodeo(), role, rows[place - 1], Board::Champion);
    addPraisable(role, Board::Champion, rows, [&](uint32_t place) { reply.add_praise(place); });
    return reply;
}

arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP praiseCup(Role& role, const arena::MSG_ARENA_CHAMP_RANK_PRAISE_REQ& request) {
    return praise<arena::MSG_ARENA_CHAMP_RANK_PRAISE_RESP>(role, Board::Champion, request.rank());
}

// ---- The qualifying arena's fights ----

int64_t& roleScore(Role& role) {
    int64_t& score = role.store.number("arena.score");
    if (score == 0) score = kStartingScore;
    return score;
}

/// The cast nearest the role's place, weakest last.
arena::MSG_ARENA_RANK_TARGET_RESP offerRivals(Role& role) {
    const std::vector<Entry> rows = standings(role, Board::Qualifying);
    const uint32_t place = placeOf(rows, role.player.id());
    arena::MSG_ARENA_RANK_TARGET_RESP reply;
    // A refresh moves the offer along the board, so that each shows other faces.
    const int64_t shift = role.store.number("arena.offer")++ % 3;
    std::vector<size_t> near;
    for (size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].id != role.player.id()) near.push_back(index);
    }
    std::ranges::sort(near, {}, [&](size_t index) { return std::abs(static_cast<int64_t>(index) + 1 - place); });
    for (size_t taken = 0; taken < near.size() && static_cast<int>(taken) < kRivalsOffered; ++taken) {
        const size_t index = near[std::min(near.size() - 1, taken + static_cast<size_t>(shift))];
        fillRodeo(*reply.add_rodeo(), role, rows[index], Board::Qualifying);
    }
    return reply;
}

/// A fight of the log, from the side of `role`.
void logFight(Role& role, const Role& rival, bool challenger, const FoughtBattle& fought, int64_t points) {
    auto& log = role.store.record<arena::MSG_ARENA_RANK_LOG_RESP>();
    arena::RankLog& entry = *log.add_log();
    entry.set_playerid(role.player.id());
    entry.set_challenger(challenger);
    entry.set_battleid(fought.id);
    entry.set_rival_id(rival.player.id());
    entry.set_rival_name(rival.player.name());
    entry.set_rival_lv(static_cast<uint32_t>(rival.player.lv()));
    entry.set_rival_configid(rival.player.configid());
    entry.set_rival_headframe(rival.player.head_frame());
    entry.set_win(fought.won());
    entry.set_off_score(static_cast<int32_t>(points));
    entry.set_create_time(static_cast<uint32_t>(World::now()));
    // The newest first, and only the latest.
    auto& entries = *log.mutable_log();
    for (int at = entries.size() - 1; at > 0; --at) entries.SwapElements(at, at - 1);
    if (entries.size() > kLogLength) entries.DeleteSubrange(kLogLength, entries.size() - kLogLength);
}

/// A weighted pick of the list's drops.
int pickDrop(List<WeightedDrop> drops) {
    int total = 0;
    for (const WeightedDrop& drop : drops) total += drop.weight;
    if (total <= 0) return drops.empty() ? 0 : drops.front().drop;
    int roll = World::current().random.between(1, total);
    for (const WeightedDrop& drop : drops) {
        if ((roll -= drop.weight) <= 0) return drop.drop;
    }
    return drops.front().drop;
}

/// A free attack while the privilege allows one, else a ticket; the rival's defence lineup against the role's.
arena::MSG_ARENA_RANK_CHALLENGE_RESP challengeArena(Role& role, const arena::MSG_ARENA_RANK_CHALLENGE_REQ& request) {
    const uint32_t id = request.playerid();
    require(isCastMember(id) && id != role.player.id(), msg::ERR_NOT_FOUND_PLAYER);
    if (role.player.rank_free_atk_num() <
        static_cast<uint32_t>(vipCount(VipPrivilege::FreeArenaAttacks, role.vipLevel()))) {
        role.player.set_rank_free_atk_num(role.player.rank_free_atk_num() + 1);
    } else {
        charge(role, {kTicket, 1});
    }
    Role& rival = World::current().role(id);
    const FoughtBattle fought = fight(teamOf(role), teamOf(rival, lineup::RANKDEF), kArenaFightType);
    const int64_t points = fought.won() ? kWinPoints : kLossPoints;
    int64_t& score = roleScore(role);
    score = std::max<int64_t>(score + (fought.won() ? points : -points), 0);
    role.store.number(fmt::format("arena.moved.{}", id)) += fought.won() ? -points : points;
    role.player.set_rank_atk_count(role.player.rank_atk_count() + 1);
    logFight(role, rival, true, fought, points);

    const std::vector<Entry> rows = standings(role, Board::Qualifying);
    arena::MSG_ARENA_RANK_CHALLENGE_RESP reply;
    *reply.mutable_data() = fought.data;
    reply.set_rank(placeOf(rows, role.player.id()));
    reply.set_atk_score(static_cast<uint32_t>(score));
    const uint32_t rivalPlace = placeOf(rows, id);
    reply.set_def_score(static_cast<uint32_t>(rows[rivalPlace - 1].score));
    const auto rewards = g_tab<TAB_QualifyingReward>(TAB_QualifyingReward::kRow);
    if (const int drop = pickDrop(fought.won() ? rewards->u_WinReward : rewards->u_LoseReward); drop != 0)
        grantDrop(role, drop, reply.mutable_award());
    return reply;
}

arena::MSG_ARENA_RANK_LOOK_RESP lookArena(Role& role, const arena::MSG_ARENA_RANK_LOOK_REQ& request) {
    const std::vector<Entry> rows = standings(role, Board::Qualifying);
    const uint32_t place = placeOf(rows, request.playerid());
    require(place != 0, msg::ERR_NOT_FOUND_PLAYER);
    Role& other = request.playerid() == role.player.id() ? role : World::current().role(request.playerid());
    arena::MSG_ARENA_RANK_LOOK_RESP reply;
    fillRodeo(*reply.mutable_rodeo(), role, rows[place - 1], Board::Qualifying);
    reply.set_rank(place);
    reply.set_score(static_cast<uint32_t>(rows[place - 1].score));
    for (const hero::Hero* hero : heroesOf(other, lineupOf(other, lineup::RANKDEF))) {
        *reply.add_hero() = *hero;
        for (const auto& [itemId, item] : other.items.all()) {
            if (item.heroid() == hero->id()) *reply.add_item() = item;
        }
    }
    return reply;
}

arena::MSG_ARENA_RANK_REWARD_RESP claimArenaChest(Role& role, const arena::MSG_ARENA_RANK_REWARD_REQ& request) {
    const auto rewards = g_tab<TAB_QualifyingReward>(TAB_QualifyingReward::kRow);
    const int number = static_cast<int>(request.index());
    require(rewards->u_TimeReward.hasNth(number));
    const ArenaChest chest = rewards->u_TimeReward.nth(number);
    require(role.player.rank_atk_count() >= static_cast<uint32_t>(chest.challenges));
    const uint32_t bit = 1u << (number - 1);
    require((role.player.rank_award_flag() & bit) == 0, msg::ERR_BOX_ISGET);
    role.player.set_rank_award_flag(role.player.rank_award_flag() | bit);
    arena::MSG_ARENA_RANK_REWARD_RESP reply;
    grantDrop(role, chest.drop, reply.mutable_award());
    return reply;
}

arena::MSG_ARENA_RANK_LOG_RESP showArenaLog(Role& role) {
    return role.store.record<arena::MSG_ARENA_RANK_LOG_RESP>();
}

/// Arena tickets, the one item sold outside the shops, for diamonds.
shop::MSG_SHOP_SIMPLE_BUY_RESP buyTickets(Role& role, const shop::MSG_SHOP_SIMPLE_BUY_REQ& request) {
    require(request.configid() == kTicket && request.num() >= 1);
    charge(role, {itemId::kDiamond, kTicketPrice * request.num()});
    shop::MSG_SHOP_SIMPLE_BUY_RESP reply;
    grant(role, {kTicket, request.num()}, reply.mutable_award());
    return reply;
}

/// A rival of the cast attacks the role's defence.
void beAttacked(Role& role, uint32_t by) {
    Role& rival = World::current().role(by);
    const FoughtBattle fought = fight(teamOf(rival, lineup::RANKDEF), teamOf(role, lineup::RANKDEF), kArenaFightType);
    // The points move either way: from the role to a rival who broke through, or from a rival whose attack failed,
    // as a challenge of the role's own that fails costs it.
    const int64_t points = kLossPoints;
    if (fought.won()) {
        int64_t& score = roleScore(role);
        score = std::max<int64_t>(score - points, 0);
    }
    role.store.number(fmt::format("arena.moved.{}", by)) += fought.won() ? points : -points;
    logFight(role, rival, false, fought, points);
}

zone::MSG_ZONE_CHAMP_INIT_RESP showZoneCup(Role& role) {
    const std::vector<Entry> rows = standings(role, Board::CrossServer);
    zone::MSG_ZONE_CHAMP_INIT_RESP reply;
    for (size_t place = 1; place <= std::min<size_t>(3, rows.size()); ++place)
        fillActor(*reply.add_actor(), role, rows[place - 1], place);
    addPraisable(role, Board::CrossServer, rows, [&](uint32_t place) {
        if (place <= 3) reply.add_praise(place);
    });
    Store& store = World::current().store;
    reply.set_rank(placeOf(rows, role.player.id()));
    if (reply.rank() != 0) reply.set_score(static_cast<uint32_t>(rows[reply.rank() - 1].score));
    reply.set_max_rank(bestRankOf(role, Board::CrossServer, reply.rank(), store.number("zonecup.at.stage") != 0));
    const CupStandings evening = cupStandings(role, true);
    reply.set_fight_count(static_cast<uint32_t>(evening.fights));
    reply.set_win_count(static_cast<uint32_t>(evening.wins));
    reply.set_praisednum(static_cast<uint32_t>(praisedToday(role, Board::CrossServer)));
    // The zone's evening, as the cup's commands set it; its guess coins come first, in a push of their own.
    reply.set_stage(static_cast<uint32_t>(store.number("zonecup.at.stage")));
    reply.set_round(static_cast<uint32_t>(store.number("zonecup.at.round")));
    reply.set_section(static_cast<uint32_t>(store.number("zonecup.at.section")));
    reply.set_start_time(static_cast<uint32_t>(store.number("zonecup.startTime")));
    zone::MSG_ZONE_CHAMP_GUESS_MONEY_RESP coins;
    coins.set_guessnum(role.store.number("zonecup.coins"));
    role.push(std::move(coins));
    return reply;
}

zone::MSG_ZONE_CHAMP_RANK_RESP rankZoneCup(Role& role) {
    const std::vector<Entry> rows = standings(role, Board::CrossServer);
    zone::MSG_ZONE_CHAMP_RANK_RESP reply;
    for (size_t place = 1; place <= rows.size(); ++place) fillActor(*reply.add_actor(), role, rows[place - 1], place);
    addPraisable(role, Board::CrossServer, rows, [&](uint32_t place) { reply.add_praise(place); });
    return reply;
}

zone::MSG_ZONE_CHAMP_RANK_PRAISE_RESP praiseZoneCup(Role& role, const zone::MSG_ZONE_CHAMP_RANK_PRAISE_REQ& request) {
    return praise<zone::MSG_ZONE_CHAMP_RANK_PRAISE_RESP>(role, Board::CrossServer, request.rank());
}

const Feature kArena([](Registry& on) {
    on.request(showArena);
    on.request(listArena);
    on.request(praiseArena);
    on.request(offerRivals);
    on.request(challengeArena);
    on.request(lookArena);
    on.request(claimArenaChest);
    on.request(showArenaLog);
    on.request(buyTickets);
    on.request(showCup);
    on.request(rankCup);
    on.request(praiseCup);
    on.request(showZoneCup);
    on.request(rankZoneCup);
    on.request(praiseZoneCup);
    on.newDay([](Role& role) {
        for (const Board board : {Board::Qualifying, Board::Champion, Board::CrossServer}) {
            praisedPlaces(role, board) = 0;
            praisedToday(role, board) = 0;
        }
        role.player.set_rank_free_atk_num(0);
    });
    // The day's free attacks, each on the weakest rival offered, and the chests that they open.
    on.morning([](Role& role) {
        while (role.player.rank_free_atk_num() <
               static_cast<uint32_t>(vipCount(VipPrivilege::FreeArenaAttacks, role.vipLevel()))) {
            const arena::MSG_ARENA_RANK_TARGET_RESP offer = offerRivals(role);
            require(offer.rodeo_size() > 0);
            arena::MSG_ARENA_RANK_CHALLENGE_REQ challenge;
            challenge.set_playerid(std::ranges::min(offer.rodeo(), {}, &arena::Rodeo::power).playerid());
            challengeArena(role, challenge);
        }
        const auto rewards = g_tab<TAB_QualifyingReward>(TAB_QualifyingReward::kRow);
        for (int number = 1; rewards->u_TimeReward.hasNth(number); ++number) {
            const bool claimed = (role.player.rank_award_flag() & (1u << (number - 1))) != 0;
            if (claimed ||
                role.player.rank_atk_count() < static_cast<uint32_t>(rewards->u_TimeReward.nth(number).challenges))
                continue;
            arena::MSG_ARENA_RANK_REWARD_REQ claim;
            claim.set_index(static_cast<uint32_t>(number));
            claimArenaChest(role, claim);
        }
    });
    // The season's day, from 1; 0 follows the calendar again.
    on.command("arena-day DAY", [](const Arguments& arguments) {
        World::current().store.number("arena.day") = std::clamp<int64_t>(arguments.number(0), 0, kSeasonDays);
        return "";
    });
    // A rival of the cast, by place in the cast from 1, fights the role's defence.
    on.command("arena-attacked PLACE", [](const Arguments& arguments) {
        const std::vector<uint32_t> cast = castIds();
        const auto place = static_cast<size_t>(std::clamp<int64_t>(arguments.number(0), 1, cast.size()));
        beAttacked(World::current().currentRole(), cast[place - 1]);
        return "";
    });
    // The best rank of the role's earlier evenings in both cups.
    on.command("cup-best RANK", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        role.store.number("cup.bestRank") = arguments.number(0);
        role.store.number("zonecup.bestRank") = arguments.number(0);
        return "";
    });
});

}  // namespace

uint32_t arenaSeasonStart() {
    return seasonStart();
}

}  // namespace tarn::server
