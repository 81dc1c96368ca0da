// The dimension boss: one boss a level band, fought on Tuesdays, Thursdays and Saturdays from the opening to the
// closing hour of TAB_GlobleValue, three attempts a day and those bought. Every battle and raid adds its damage to the
// player's total, and with the cast's to the server's; the damage ranking orders the totals.
#include <algorithm>

#include "base/Calendar.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/HeroTables.h"
#include "data/tables/IslandTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/dimensional.pb.h"
#include "simulator/Team.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 6002;
// The count a new day sets, not a limit: bought attempts go on top of it.
constexpr int64_t kDailyAttempts = 3;
constexpr uint32_t kDamageBoard = 13;
/// What each member of the cast has dealt, for each of its levels.
constexpr int64_t kCastDamageALevel = 20000;

// Returns a reference into the store, so deal() adds to the saved total in place.
int64_t& totalOf(Role& role) {
    return role.store.number("boss.total");
}

// A cast member's damage is worked out from the level and not stored: level 50 gives 50 * 20000 =
// 1000000.
int64_t damageDealt(Role& role) {
    if (isCastMember(role.player.id())) return role.player.lv() * kCastDamageALevel;
    return totalOf(role);
}

// Added up afresh at each call, so it follows the cast's present levels.
int64_t serverTotal(Role& role) {
    int64_t total = totalOf(role);
    for (const uint32_t id : castIds()) total += damageDealt(World::current().role(id));
    return total;
}

// The first row whose band holds the level wins. A level outside all bands gets the last row, so
// the table must not be empty.
int bossOf(const Role& role) {
    for (const TAB_BossLevel& row : g_tabSrc<TAB_BossLevel>()) {
        if (row.u_Lv.contains(role.player.lv())) return row.id;
    }
    return g_tabSrc<TAB_BossLevel>().back().id;
}

// The opening hour is included and the closing hour is not: with 10 and 22, 21:59 is open and
// 22:00 is closed.
bool isOpenNow() {
    const LocalTime now = localTime(World::now());
    const bool day = now.weekday == 2 || now.weekday == 4 || now.weekday == 6;
    return day && now.hour >= tunable(Tunable::WorldBossOpeningHour) &&
           now.hour < tunable(Tunable::WorldBossClosingHour);
}

int64_t& attemptsOf(Role& role) {
    return role.store.number("boss.attempts");
}

int64_t& boughtOf(Role& role) {
    return role.store.number("boss.bought");
}

// Sums what the units at positions up to 9 dealt. Units at higher positions are left out.
int64_t damageOf(const FoughtBattle& fought) {
    int64_t damage = 0;
    for (const battle::NoteItem& unit : fought.data.notes()) {
        if (unit.position() <= 9) damage += unit.hurt();
    }
    return damage;
}

// The last damage is replaced even by a lower one, while the best can only rise. With a total of
// 500 and a best of 300, a battle of 200 gives total 700, last 200, best 300.
void deal(Role& role, int64_t damage) {
    totalOf(role) += damage;
    role.store.number("boss.last") = damage;
    role.store.number("boss.best") = std::max(role.store.number("boss.best"), damage);
}

dimensional::MSG_DIMENSIONAL_OPEN_RESP open(Role& role) {
    dimensional::MSG_DIMENSIONAL_OPEN_RESP reply;
    reply.set_bossindex(static_cast<uint32_t>(bossOf(role)));
    reply.set_serversumhurt(static_cast<uint64_t>(serverTotal(role)));
    // This is the number of attempts left, not the number made.
    reply.set_fightnum(static_cast<uint32_t>(attemptsOf(role)));
    reply.set_buynum(static_cast<uint32_t>(boughtOf(role)));
    reply.set_lasthust(role.store.number("boss.last"));
    return reply;
}

/// The place on the damage ranking: one more than those who dealt more.
uint32_t placeOf(Role& role) {
    // Equal damage does not push the player down: against 900 and 500, a total of 500 takes place
    // 2.
    uint32_t place = 1;
    for (const uint32_t id : castIds()) place += damageDealt(World::current().role(id)) > totalOf(role) ? 1 : 0;
    return place;
}

// The reward does not depend on who wins; every battle fought pays EveryReward.
dimensional::MSG_DIMENSIONAL_ACK_RESP attack(Role& role) {
    require(isOpenNow(), msg::ERR_LEVEL_NOT_OPEN);
    int64_t& attempts = attemptsOf(role);
    require(attempts > 0, msg::ERR_INVAILD_REQUEST);
    const TAB_BossLevel& boss = *g_tab<TAB_BossLevel>(bossOf(role));
    // The enemy team takes its name from the boss row's first monster, so that list must have an
    // entry.
    const FoughtBattle fought =
        fight(teamOf(role, lineup::DIMAENSIONAL),
              sim::monsterTeam(g_tab<TAB_Monster>(boss.u_Monster.front().id)->s_Name, boss.u_Monster, boss.Formationid),
              kFightType);
    // Taken after the fight has returned, so a fight that fails to run costs no attempt at this
    // point.
    --attempts;
    const int64_t damage = damageOf(fought);
    // Must come before the reply is filled, as the place and both sums include this battle.
    deal(role, damage);
    dimensional::MSG_DIMENSIONAL_ACK_RESP reply;
    grantDrop(role, boss.EveryReward, reply.mutable_award());
    reply.set_rank(placeOf(role));
    reply.set_curhurt(damage);
    reply.set_sumhurt(totalOf(role));
    reply.set_serversumhurt(serverTotal(role));
    *reply.mutable_data() = fought.data;
    return reply;
}

// Costs an attempt like a battle but simulates nothing.
dimensional::MSG_DIMENSIONAL_AUTO_RESP raid(Role& role, const dimensional::MSG_DIMENSIONAL_AUTO_REQ& request) {
    require(isOpenNow(), msg::ERR_LEVEL_NOT_OPEN);
    require(request.count() == 1);
    int64_t& attempts = attemptsOf(role);
    require(attempts > 0);
    // A raid deals the last battle's damage again; one who never fought has none to repeat.
    const int64_t damage = role.store.number("boss.last");
    // The last damage is not cleared on a new day, so a raid can repeat a battle from an earlier
    // day.
    require(damage > 0);
    --attempts;
    // The best is at least the last already, so a raid moves just the total.
    deal(role, damage);
    dimensional::MSG_DIMENSIONAL_AUTO_RESP reply;
    grantDrop(role, g_tab<TAB_BossLevel>(bossOf(role))->EveryReward, reply.mutable_award());
    reply.set_serversumhurt(serverTotal(role));
    reply.set_fightnum(static_cast<uint32_t>(attempts));
    reply.set_lasthust(damage);
    return reply;
}

// Adds one attempt per request, whether or not the boss is open.
dimensional::MSG_DIMENSIONAL_BUY_RESP buy(Role& role, const dimensional::MSG_DIMENSIONAL_BUY_REQ& request) {
    require(request.count() == 1);
    int64_t& bought = boughtOf(role);
    // Compares the purchases already made: with a limit of 2, counts 0 and 1 pass and 2 is
    // refused.
    require(bought < vipCount(VipPrivilege::BuyableWorldBossChallenges, role.vipLevel()), msg::ERR_VIP_NOT_ENOUGHT);
    // Priced before the count rises, so the ladder is asked with the number bought so far.
    charge(role, {itemId::kDiamond, nextPurchasePrice(PriceLadder::WorldBoss, bought)});
    ++bought;
    ++attemptsOf(role);
    dimensional::MSG_DIMENSIONAL_BUY_RESP reply;
    reply.set_count(1);
    reply.set_buycount(static_cast<uint32_t>(bought));
    return reply;
}

// An empty result means the board is not this feature's; the second figure below answers other
// boards the same way.
std::optional<int64_t> damageScore(Role& role, uint32_t board) {
    if (board != kDamageBoard) return std::nullopt;
    return damageDealt(role);
}

const Feature kDimension([](Registry& on) {
    on.request(open);
    on.request(attack);
    on.request(raid);
    on.request(buy);
    on.rankingBoard(damageScore);
    on.rankingSecondFigure([](Role& role, uint32_t board) -> std::optional<int64_t> {
        if (board != kDamageBoard) return std::nullopt;
        // The cast has no stored best, so a quarter of its damage stands in: level 40 gives 800000
        // / 4 = 200000.
        if (isCastMember(role.player.id())) return role.player.lv() * kCastDamageALevel / 4;
        return role.store.number("boss.best");
    });
    on.newDay([](Role& role) {
        // Assigned, not added, so attempts left over from the day before are lost, bought ones
        // included. Total, last and best are kept.
        attemptsOf(role) = kDailyAttempts;
        boughtOf(role) = 0;
    });
});

}  // namespace
}  // namespace tarn::server
