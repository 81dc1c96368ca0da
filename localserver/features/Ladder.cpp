// The cross-server martial arena: a ladder of the cast and the role, whose places swap when the challenger wins; the
// day's attempts and purchases, the opponents offered from the places above the role, the top three's praise, the
// role's own battle reports and those of the strongest, and their replays; any player of the zone is looked up by
// actor id.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Calendar.h"
#include "data/rules/Items.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/features/Zone.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/zone.pb.h"

namespace tarn::server {
namespace {

constexpr uint32_t kActorBase = kZoneActorBase;
constexpr int kFightType = 5002;
constexpr int64_t kDailyAttempts = 5;
constexpr int64_t kDailyPurchases = 10;
constexpr int64_t kAttemptPrice = 20;  // diamonds
constexpr size_t kOffered = 5;
constexpr size_t kOfferedFrom = 10;  ///< the places above the role that the opponents are drawn from
constexpr size_t kTop = 3;
constexpr int kShopCoin = 8036;
constexpr ItemCount kWinReward{kShopCoin, 60};
constexpr ItemCount kLossReward{kShopCoin, 20};
constexpr ItemCount kPraiseReward{itemId::kGold, 2000};
constexpr size_t kReportsKept = 20;
constexpr size_t kStrongestPlaces = 10;

Role& playerOf(Role& role, uint32_t id) {
    return zoneRoleOf(role, id);
}

/// The ladder's players, first place first: the cast and the role, the strongest first, as the seasons before have
/// sorted them.
std::vector<uint32_t> ladderOf(Role& role) {
    nlohmann::json& order = role.store.json("ladder.order");
    if (!order.is_array() || order.empty()) {
        std::vector<uint32_t> ids = castIds();
        ids.push_back(role.player.id());
        std::ranges::stable_sort(ids, std::greater{},
                                 [&](uint32_t id) { return playerOf(role, id).player.fightpower(); });
        order = ids;
    }
    return order.get<std::vector<uint32_t>>();
}

uint32_t rankOf(const std::vector<uint32_t>& ladder, uint32_t id) {
    const auto found = std::ranges::find(ladder, id);
    return found == ladder.end() ? 0 : static_cast<uint32_t>(found - ladder.begin()) + 1;
}

int64_t& praiseOf(uint32_t id) {
    return World::current().store.number(fmt::format("ladder.praise.{}", id));
}

void fillActor(zone::Actor& actor, Role& role, uint32_t id, uint32_t rank) {
    const player::Player& player = playerOf(role, id).player;
    actor.set_actorid(kActorBase + id);
    actor.set_playerid(id);
    actor.set_name(zoneNameOf(role, id));
    actor.set_lv(static_cast<uint32_t>(player.lv()));
    const player::Player& look = zoneLookOf(role, id);
    actor.set_headid(look.configid());
    actor.set_frameid(look.head_frame());
    actor.set_modelid(podiumFigureOf(look));
    actor.set_title(player.title());
    actor.set_power(player.fightpower());
    actor.set_praise(static_cast<uint32_t>(praiseOf(id)));
    actor.set_rank(rank);
    actor.set_gender(player.gender());
    actor.set_serverid(zoneServerOf(id));
    if (isZoneGuest(id)) {
        // Every third guest has a guild of his own server.
        if (id % 3 == 0) {
            actor.set_factionid(100 + id % 7);
            actor.set_factionname(fmt::format("{}之庭", zoneNameOf(role, id).substr(0, 6)));
        }
    } else if (const faction::Faction* guild = guildOfMember(id)) {
        actor.set_factionid(guild->id());
        actor.set_factionname(guild->name());
    }
}

template <class Add>
void addPraisable(Role& role, const std::vector<uint32_t>& ladder, Add add) {
    const int64_t praised = role.store.number("ladder.praisedPlaces");
    for (uint32_t place = 1; place <= std::min(kTop, ladder.size()); ++place) {
        if (((praised >> (place - 1)) & 1) == 0 && ladder[place - 1] != role.player.id()) add(place);
    }
}

zone::MSG_ZONE_ARENA_INIT_RESP showLadder(Role& role) {
    const std::vector<uint32_t> ladder = ladderOf(role);
    zone::MSG_ZONE_ARENA_INIT_RESP reply;
    for (uint32_t place = 1; place <= std::min(kTop, ladder.size()); ++place)
        fillActor(*reply.add_actor(), role, ladder[place - 1], place);
    addPraisable(role, ladder, [&](uint32_t place) { reply.add_praise(place); });
    reply.set_rank(rankOf(ladder, role.player.id()));
    reply.set_count(static_cast<uint32_t>(role.store.number("ladder.attempts")));
    reply.set_buycount(static_cast<uint32_t>(kDailyPurchases - role.store.number("ladder.bought")));
    reply.set_actorid(kActorBase + role.player.id());
    return reply;
}

/// Five of the ten places above the role, drawn anew each time; the first places offer those below them instead.
zone::MSG_ZONE_ARENA_TARGET_RESP offerOpponents(Role& role) {
    const std::vector<uint32_t> ladder = ladderOf(role);
    const uint32_t own = rankOf(ladder, role.player.id());
    std::vector<uint32_t> ranks;
    for (uint32_t rank = 1; rank <= ladder.size(); ++rank) {
        if (rank != own) ranks.push_back(rank);
    }
    std::ranges::sort(ranks, [own](uint32_t a, uint32_t b) {
        const bool aboveA = a < own, aboveB = b < own;
        if (aboveA != aboveB) return aboveA;
        return aboveA ? a > b : a < b;
    });
    ranks.resize(std::min(ranks.size(), kOfferedFrom));
    while (ranks.size() > kOffered)
        ranks.erase(ranks.begin() + World::current().random.between(0, static_cast<int>(ranks.size()) - 1));
    std::ranges::sort(ranks);
    zone::MSG_ZONE_ARENA_TARGET_RESP reply;
    for (const uint32_t rank : ranks) fillActor(*reply.add_actor(), role, ladder[rank - 1], rank);
    return reply;
}

/// Anyone of the zone can be looked up by actor id: those on the ladder, and the guests of other servers whom the
/// zone's cup brings, who stand on no place of it.
uint32_t idOfActor(Role& role, uint32_t actorid) {
    const std::vector<uint32_t> ladder = ladderOf(role);
    const uint32_t id = actorid > kActorBase ? actorid - kActorBase : 0;
    require(id != 0 && (rankOf(ladder, id) != 0 || isZoneGuest(id)), msg::ERR_NOT_FOUND_PLAYER);
    return id;
}

zone::MSG_ZONE_ARENA_LOOK_RESP lookAt(Role& role, const zone::MSG_ZONE_ARENA_LOOK_REQ& request) {
    const uint32_t id = idOfActor(role, request.playerid());
    const std::vector<uint32_t> ladder = ladderOf(role);
    zone::MSG_ZONE_ARENA_LOOK_RESP reply;
    fillActor(*reply.mutable_actor(), role, id, rankOf(ladder, id));
    reply.set_rank(rankOf(ladder, id));
    Role& other = playerOf(role, id);
    for (const hero::Hero* hero : heroesOf(other, lineupOf(other))) {
        *reply.add_hero() = *hero;
        for (const uint64_t rune : hero->rune_hole()) {
            if (rune != 0) *reply.add_item() = other.items.at(rune);
        }
    }
    return reply;
}

zone::ArenaLog reportOf(Role& role, uint32_t attacker, uint32_t defender, uint32_t atkRank, uint32_t defRank,
                        const FoughtBattle& fought) {
    zone::ArenaLog log;
    const auto side = [&](uint32_t id, auto setters) {
        const player::Player& player = playerOf(role, id).player;
        setters(kActorBase + id, player);
    };
    side(attacker, [&](uint32_t actor, const player::Player& player) {
        log.set_atk_id(actor);
        log.set_atk_name(player.name());
        log.set_atk_lv(static_cast<uint32_t>(player.lv()));
        log.set_atk_configid(player.configid());
        log.set_atk_headframe(player.head_frame());
        log.set_atk_power(player.fightpower());
        log.set_atk_serverid(zoneServerOf(attacker));
    });
    side(defender, [&](uint32_t actor, const player::Player& player) {
        log.set_def_id(actor);
        log.set_def_name(player.name());
        log.set_def_lv(static_cast<uint32_t>(player.lv()));
        log.set_def_configid(player.configid());
        log.set_def_headframe(player.head_frame());
        log.set_def_power(player.fightpower());
        log.set_def_serverid(zoneServerOf(defender));
    });
    log.set_atk_rank(atkRank);
    log.set_def_rank(defRank);
    log.set_battleid(fought.id);
    log.set_atkwin(fought.won());
    // The attacker's change of rank; 0 when nobody moved.
    log.set_off_rank(fought.won() && defRank < atkRank ? static_cast<int32_t>(defRank) - static_cast<int32_t>(atkRank)
                                                       : 0);
    log.set_create_time(World::now());
    return log;
}

void keepReport(google::protobuf::RepeatedPtrField<zone::ArenaLog>& logs, zone::ArenaLog log) {
    *logs.Add() = std::move(log);
    if (logs.size() > static_cast<int>(kReportsKept)) logs.DeleteSubrange(0, 1);
}

/// A veteran has fought on the ladder on the weekend before: he took his place from the one now below him, the place
/// above held against him, and he held against those below, each battle as it was fought, so that the ladder stands as
/// that weekend left it. A battle that went the other way is left out, as one that the weekend did not see. Made once,
/// before his first report of his own.
void foughtEarlierWeekend(Role& role) {
    int64_t& made = role.store.number("ladder.earlierWeekend");
    if (made != 0 || !role.isVeteran()) return;
    made = 1;
    const std::vector<uint32_t> ladder = ladderOf(role);
    const auto own = static_cast<int>(rankOf(ladder, role.player.id()));
    // The Saturday of the last weekend that has ended, and the Sunday after it.
    const int weekday = localTime(World::today()).weekday;
    const int daysBack = weekday == 0 ? 8 : weekday + 1;
    const uint32_t saturday = World::today() - static_cast<uint32_t>(daysBack * kSecondsPerDay);
    struct Bout {
        int day;      ///< 0 Saturday, 1 Sunday
        int seconds;  ///< after its midnight
        /// Places counted from the role's own as the ladder stands now: he challenged the place above (-1), took his
        /// own from the one now below him (1), or was challenged by one below.
        int other;
        bool challenged;
    };
    constexpr Bout kBouts[] = {
        {0, 10 * 3600 + 12 * 60 + 31, 1, false}, {0, 13 * 3600 + 40 * 60 + 8, 2, true},
        {0, 19 * 3600 + 5 * 60 + 44, 4, true},   {0, 21 * 3600 + 30 * 60 + 2, 3, true},
        {1, 9 * 3600 + 28 * 60 + 15, -1, false}, {1, 12 * 3600 + 3 * 60 + 51, 5, true},
        {1, 16 * 3600 + 47 * 60 + 20, 1, true},  {1, 20 * 3600 + 48 * 60 + 9, 6, true},
        {1, 22 * 3600 + 15 * 60 + 37, 7, true},
    };
    auto& logs = *role.store.record<zone::MSG_ZONE_ARENA_LOG_RESP>().mutable_log();
    for (const Bout& bout : kBouts) {
        const int place = own + bout.other;
        if (place < 1 || place > static_cast<int>(ladder.size())) continue;
        const uint32_t other = ladder[place - 1];
        const uint32_t attacker = bout.challenged ? other : role.player.id();
        const uint32_t defender = bout.challenged ? role.player.id() : other;
        // Taking his place, he challenged from the place below it.
        const bool climb = !bout.challenged && bout.other > 0;
        const auto atkRank = static_cast<uint32_t>(bout.challenged || climb ? place : own);
        const auto defRank = static_cast<uint32_t>(bout.challenged || climb ? own : place);
        const FoughtBattle fought =
            fight(teamOf(playerOf(role, attacker)), teamOf(playerOf(role, defender)), kFightType);
        if (fought.won() != climb) continue;
        zone::ArenaLog log = reportOf(role, attacker, defender, atkRank, defRank, fought);
        log.set_create_time(saturday + static_cast<uint32_t>(bout.day * kSecondsPerDay + bout.seconds));
        keepReport(logs, std::move(log));
    }
}

void useAttempts(Role& role, int64_t attempts) {
    int64_t& left = role.store.number("ladder.attempts");
    require(attempts >= 1 && attempts <= left, msg::ERR_ARENA_COUNT);
    left -= attempts;
}

/// The role against the player at that rank; a win takes his place, and he takes the role's.
zone::MSG_ZONE_ARENA_BATTLE_RESP challenge(Role& role, const zone::MSG_ZONE_ARENA_BATTLE_REQ& request) {
    std::vector<uint32_t> ladder = ladderOf(role);
    const uint32_t own = rankOf(ladder, role.player.id());
    require(request.rank() >= 1 && request.rank() <= ladder.size() && request.rank() != own);
    useAttempts(role, 1);
    foughtEarlierWeekend(role);
    const uint32_t defender = ladder[request.rank() - 1];
    const FoughtBattle fought = fight(teamOf(role), teamOf(playerOf(role, defender)), kFightType);
    zone::MSG_ZONE_ARENA_BATTLE_RESP reply;
    const uint32_t defenderRank = request.rank();
    if (fought.won() && defenderRank < own) {
        std::swap(ladder[own - 1], ladder[defenderRank - 1]);
        role.store.json("ladder.order") = ladder;
    }
    reply.set_rank(rankOf(ladder, role.player.id()));
    *reply.mutable_data() = fought.data;
    grant(role, fought.won() ? kWinReward : kLossReward, reply.mutable_award());
    keepReport(*role.store.record<zone::MSG_ZONE_ARENA_LOG_RESP>().mutable_log(),
               reportOf(role, role.player.id(), defender, own, defenderRank, fought));
    return reply;
}

/// Battles fought by the server alone: each gives what a loss gives, and nobody moves.
zone::MSG_ZONE_ARENA_AUTO_RESP fightAutomatically(Role& role, const zone::MSG_ZONE_ARENA_AUTO_REQ& request) {
    useAttempts(role, request.num());
    zone::MSG_ZONE_ARENA_AUTO_RESP reply;
    grant(role, {kLossReward.id, kLossReward.count * request.num()}, reply.mutable_award());
    return reply;
}

zone::MSG_ZONE_ARENA_BUY_RESP buyAttempts(Role& role, const zone::MSG_ZONE_ARENA_BUY_REQ& request) {
    int64_t& bought = role.store.number("ladder.bought");
    require(request.num() >= 1 && bought + request.num() <= kDailyPurchases, msg::ERR_VIP_NOT_ENOUGHT);
    charge(role, {itemId::kDiamond, kAttemptPrice * request.num()});
    bought += request.num();
    int64_t& attempts = role.store.number("ladder.attempts");
    attempts += request.num();
    zone::MSG_ZONE_ARENA_BUY_RESP reply;
    reply.set_count(static_cast<uint32_t>(attempts));
    reply.set_buycount(static_cast<uint32_t>(kDailyPurchases - bought));
    return reply;
}

zone::MSG_ZONE_ARENA_RANK_RESP rankLadder(Role& role) {
    const std::vector<uint32_t> ladder = ladderOf(role);
    zone::MSG_ZONE_ARENA_RANK_RESP reply;
    for (uint32_t place = 1; place <= ladder.size(); ++place)
        fillActor(*reply.add_actor(), role, ladder[place - 1], place);
    addPraisable(role, ladder, [&](uint32_t place) { reply.add_praise(place); });
    return reply;
}

zone::MSG_ZONE_ARENA_PRAISE_RESP praiseTop(Role& role, const zone::MSG_ZONE_ARENA_PRAISE_REQ& request) {
    const std::vector<uint32_t> ladder = ladderOf(role);
    const uint32_t place = request.rank();
    require(place >= 1 && place <= std::min(kTop, ladder.size()));
    require(ladder[place - 1] != role.player.id(), msg::ERR_CLICK_SELF);
    int64_t& praised = role.store.number("ladder.praisedPlaces");
    require(((praised >> (place - 1)) & 1) == 0);
    praised |= int64_t{1} << (place - 1);
    ++praiseOf(ladder[place - 1]);
    zone::MSG_ZONE_ARENA_PRAISE_RESP reply;
    grant(role, kPraiseReward, reply.mutable_award());
    return reply;
}

zone::MSG_ZONE_ARENA_LOG_RESP listOwnReports(Role& role) {
    foughtEarlierWeekend(role);
    auto reply = role.store.record<zone::MSG_ZONE_ARENA_LOG_RESP>();
    std::ranges::reverse(*reply.mutable_log());  // the latest first
    return reply;
}

/// The first ten places fight the place above once a day, and those are the strongest's reports: the places that
/// held, since the ladder stands as it is whoever asks for them.
zone::MSG_ZONE_ARENA_STRONG_LOG_RESP listStrongReports(Role& role) {
    auto& kept = World::current().store.record<zone::MSG_ZONE_ARENA_STRONG_LOG_RESP>("ladder.strong");
    if (kept.log().empty()) {
        const std::vector<uint32_t> ladder = ladderOf(role);
        for (uint32_t place = 2; place <= std::min<size_t>(kStrongestPlaces, ladder.size()); ++place) {
            const uint32_t attacker = ladder[place - 1];
            const uint32_t defender = ladder[place - 2];
            if (attacker == role.player.id() || defender == role.player.id()) continue;
            const FoughtBattle fought =
                fight(teamOf(playerOf(role, attacker)), teamOf(playerOf(role, defender)), kFightType);
            if (fought.won()) continue;
            zone::ArenaLog log = reportOf(role, attacker, defender, place, place - 1, fought);
            log.clear_atk_serverid();
            log.clear_def_serverid();
            keepReport(*kept.mutable_log(), std::move(log));
        }
    }
    zone::MSG_ZONE_ARENA_STRONG_LOG_RESP reply = kept;
    return reply;
}

zone::MSG_ZONE_BATTLE_PLAY_BACK_RESP playBack(Role&, const zone::MSG_ZONE_BATTLE_PLAY_BACK_REQ& request) {
    zone::MSG_ZONE_BATTLE_PLAY_BACK_RESP reply;
    *reply.mutable_data() = recordedBattle(request.battleid());
    return reply;
}

const Feature kLadder([](Registry& on) {
    on.request(showLadder);
    on.request(offerOpponents);
    on.request(lookAt);
    on.request(challenge);
    on.request(fightAutomatically);
    on.request(buyAttempts);
    on.request(rankLadder);
    on.request(praiseTop);
    on.request(listOwnReports);
    on.request(listStrongReports);
    on.request(playBack);
    on.newDay([](Role& role) {
        role.store.number("ladder.attempts") = kDailyAttempts;
        role.store.number("ladder.bought") = 0;
        role.store.number("ladder.praisedPlaces") = 0;
        World::current().store.record<zone::MSG_ZONE_ARENA_STRONG_LOG_RESP>("ladder.strong").Clear();
    });
});

}  // namespace
}  // namespace tarn::server
