// The chaos realm: ten levels in each of five realms, each realm open on its weekdays, fought with the realm's own
// lineup. A challenge or a sweep spends a free challenge of the day first, then a bought one. `chaos_buy_count` is
// the bought challenges not yet spent: a player holds at most the VIP allowance of them, and the next one costs the
// ladder's step after those held, so that the client's counts and prices are the server's.
#include <algorithm>

#include "base/Calendar.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/IslandTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/chaos.pb.h"
#include "simulator/Team.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 6001;
constexpr int kRealms = 5;
constexpr int kLevels = 10;
constexpr int kRanked = 50;

// Returns a reference into the role's store, so assigning to it or incrementing it is what records
// progress. The number is the highest level cleared in that realm, and levels are cleared in order
// from 1.
int64_t& clearedIn(Role& role, uint32_t race) {
    return role.store.number(fmt::format("chaos.cleared.{}", race));
}

int64_t totalCleared(Role& role) {
    // The cast has no recorded progress, so its total is derived from the player level and capped
    // at all 50 levels: level 90 gives 22, and level 200 or more gives 50.
    if (isCastMember(role.player.id())) return std::min<int64_t>(role.player.lv() / 4, kRealms * kLevels);
    int64_t total = 0;
    for (uint32_t race = 1; race <= kRealms; ++race) total += clearedIn(role, race);
    return total;
}

const TAB_ChaosLevel& levelRow(uint32_t race, int64_t level) {
    for (const TAB_ChaosLevel& row : g_tabSrc<TAB_ChaosLevel>()) {
        if (row.Race == static_cast<int>(race) && row.Level == level) return row;
    }
    // A race and level pair without a row ends in a refusal, so callers can use the returned row
    // unchecked.
    refuse(msg::ERR_INVAILD_REQUEST);
}

bool isOpenToday(uint32_t race) {
    const int weekday = localTime(World::now()).weekday;
    // The calendar gives Sunday as 0 while the table's days run from 1 to 7, so Sunday becomes 7
    // and the other days stay as they are.
    const int iso = weekday == 0 ? 7 : weekday;
    return g_tab<TAB_ChaosType>(static_cast<int>(race))->u_Day.contains(iso);
}

void requireRealm(uint32_t race) {
    // The range check has to come first, because isOpenToday dereferences the realm's row without
    // testing it.
    require(race >= 1 && race <= kRealms);
    require(isOpenToday(race), msg::ERR_LEVEL_NOT_OPEN);
}

/// Spends `count` challenges, the free ones first.
void spend(Role& role, uint32_t count) {
    player::Player& player = role.player;
    // The total is checked before anything changes, which also keeps the subtractions below from
    // going under zero. With 2 free and 4 bought, a count of 3 takes both free ones and one
    // bought, leaving 0 and 3.
    require(count >= 1 && count <= player.chaos_free_count() + player.chaos_buy_count());
    const uint32_t free = std::min(count, player.chaos_free_count());
    player.set_chaos_free_count(player.chaos_free_count() - free);
    player.set_chaos_buy_count(player.chaos_buy_count() - (count - free));
}

chaos::MSG_CHAOS_INIT_RESP showProgress(Role& role) {
    chaos::MSG_CHAOS_INIT_RESP reply;
    for (uint32_t race = 1; race <= kRealms; ++race) {
        chaos::ChaosRace& entry = *reply.add_race();
        entry.set_race(race);
        entry.set_level(static_cast<uint32_t>(clearedIn(role, race)));
    }
    return reply;
}

chaos::MSG_CHAOS_BATTLE_RESP challenge(Role& role, const chaos::MSG_CHAOS_BATTLE_REQ& request) {
    requireRealm(request.race());
    // A reference, not a copy: the increment after a win writes straight to the store.
    int64_t& cleared = clearedIn(role, request.race());
    require(cleared < kLevels);
    // Fetching the next level before spending means that a level without a row costs the player
    // nothing. The check above stops at 10 cleared, so the level asked for is at most 10.
    const TAB_ChaosLevel& level = levelRow(request.race(), cleared + 1);
    // The challenge is spent before the fight, so a defeat costs one too.
    spend(role, 1);
    const FoughtBattle fought = fight(teamOf(role, lineup::CHAOS),
                                      sim::monsterTeam(level.s_Name, level.u_Monster, level.Formationid), kFightType);
    chaos::MSG_CHAOS_BATTLE_RESP reply;
    if (fought.won()) {
        ++cleared;
        // The reward belongs to the row fetched before the increment, that is, to the level just
        // beaten.
        grantDrop(role, level.DropId, reply.mutable_award());
    }
    *reply.mutable_data() = fought.data;
    return reply;
}

chaos::MSG_CHAOS_AUTO_RESP sweep(Role& role, const chaos::MSG_CHAOS_AUTO_REQ& request) {
    requireRealm(request.race());
    const int64_t cleared = clearedIn(role, request.race());
    // A sweep repeats the highest cleared level without a fight, so there must be one.
    require(cleared >= 1);
    spend(role, request.num());
    chaos::MSG_CHAOS_AUTO_RESP reply;
    // Sweeps pay from DropId2, where a first win pays from DropId. With 4 levels cleared and a num
    // of 3, the drop of level 4 is granted three times; spend has already refused a num of zero.
    grantDrop(role, levelRow(request.race(), cleared).DropId2, reply.mutable_award(), static_cast<int>(request.num()));
    return reply;
}

chaos::MSG_CHAOS_BUY_COUNT_RESP buy(Role& role, const chaos::MSG_CHAOS_BUY_COUNT_REQ& request) {
    player::Player& player = role.player;
    const uint32_t held = player.chaos_buy_count();
    const auto allowance = vipRow(VipPrivilege::BuyableChaosChallenges, role.vipLevel());
    require(static_cast<bool>(allowance), msg::ERR_VIP_NOT_ENOUGHT);
    require(request.num() >= 1);
    // The sum is widened to 64 bits so that a huge num cannot wrap around and pass. This check
    // also bounds the pricing loop below by the allowance.
    require(int64_t{held} + request.num() <= allowance->value(), msg::ERR_VIP_NOT_ENOUGHT);
    const auto free = vipRow(VipPrivilege::FreeChaosChallenges, role.vipLevel());
    // Buying is open only once the free count is below the day's VIP amount, so a player with all
    // free challenges intact is refused.
    require(free && int64_t{player.chaos_free_count()} < free->value());
    int64_t price = 0;
    // Each piece is priced at its own step: holding 2 and buying 3 adds up steps 2, 3 and 4.
    // Spending bought challenges lowers the held count, and with it the step of the next purchase.
    for (uint32_t piece = 0; piece < request.num(); ++piece)
        price += nextPurchasePrice(PriceLadder::ChaosRealm, held + piece);
    charge(role, {itemId::kDiamond, price});
    player.set_chaos_buy_count(held + request.num());
    return {};
}

chaos::MSG_CHAOS_RANK_RESP showRanking(Role& role) {
    // The asking player goes in first, and the stable sort keeps that place among equals, so the
    // player stands ahead of cast members with the same total.
    std::vector<Role*> players{&role};
    for (const uint32_t id : castIds()) players.push_back(&World::current().role(id));
    // Whoever has cleared nothing is left out, the asking player included.
    std::erase_if(players, [](Role* player) { return totalCleared(*player) == 0; });
    std::ranges::stable_sort(players, std::greater{}, [](Role* player) { return totalCleared(*player); });
    if (players.size() > kRanked) players.resize(kRanked);
    chaos::MSG_CHAOS_RANK_RESP reply;
    for (Role* player : players) {
        chaos::ChaosActor& actor = *reply.add_actor();
        actor.set_playerid(player->player.id());
        actor.set_name(player->player.name());
        actor.set_lv(player->player.lv());
        actor.set_headid(player->player.configid());
        actor.set_frameid(player->player.head_frame());
        actor.set_power(player->player.fightpower());
        actor.set_layers(static_cast<uint32_t>(totalCleared(*player)));
    }
    return reply;
}

const Feature kChaos([](Registry& on) {
    on.request(showProgress);
    on.request(challenge);
    on.request(sweep);
    on.request(buy);
    on.request(showRanking);
    on.command("chaos-cleared RACE LEVEL", [](const Arguments& arguments) {
        const int64_t level = arguments.number(1);
        require(level >= 0 && level <= kLevels);
        // The level is written directly, without a fight or a reward: 0 starts the realm over, and
        // 10 leaves only sweeps.
        clearedIn(World::current().currentRole(), static_cast<uint32_t>(arguments.number(0))) = level;
        return "";
    });
    // Every challenge at hand spent, free and bought alike, as at the end of a busy day.
    on.command("chaos-spent", [](const Arguments&) {
        player::Player& player = World::current().currentRole().player;
        // With both counts at zero, spend refuses any challenge or sweep until one is bought, and
        // the next purchase starts at the ladder's step 0.
        player.set_chaos_free_count(0);
        player.set_chaos_buy_count(0);
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
