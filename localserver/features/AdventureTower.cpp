// The climbing tower: one floor at a time against its fixed monsters with the tower lineup, then sweeps of cleared
// floors, free ones first (renewed each day with the player's allowances) and then bought on the price ladder up to
// the VIP limit. Each floor keeps two clears for everyone to see: the one with the lowest power and the latest.
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/TrialTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Rewards.h"
#include "proto/player.pb.h"
#include "proto/tower.pb.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 2000;

tower::MSG_TOWER_INFO_RESP& clearsOf(int floor) {
    return World::current().store.record<tower::MSG_TOWER_INFO_RESP>(fmt::format("tower.clears/{}", floor));
}

void recordClear(Role& role, int floor, const FoughtBattle& fought) {
    tower::FightRecord clear;
    clear.set_playerid(static_cast<uint32_t>(role.player.id()));
    clear.set_name(role.player.name());
    clear.set_lv(role.player.lv());
    clear.set_headid(role.player.configid());
    clear.set_headframe(role.player.head_frame());
    clear.set_modelid(role.player.modelid());
    clear.set_fightpower(role.player.fightpower());
    clear.set_battleid(fought.id);
    clear.set_create_time(static_cast<uint32_t>(World::now()));

    auto& list = *clearsOf(floor).mutable_loglist();
    if (list.empty()) {
        *list.Add() = clear;
        *list.Add() = clear;
        return;
    }
    if (clear.fightpower() < list[0].fightpower()) list[0] = clear;
    if (list.size() < 2) list.Add();
    list[1] = clear;
}

void tellOfClimb(Role& role) {
    player::MSG_PLAYER_PLANUPDATE_RESP update;
    player::PlanData& plan = *update.mutable_plan();
    plan.set_tid(player::PT_Tower);
    plan.set_val(role.player.tower_process());
    plan.set_rewardindex(static_cast<uint32_t>(role.store.number(fmt::format("plan.claimed/{}", 2))));
    role.push(update);
}

tower::MSG_TOWER_CHALLENGE_RESP challenge(Role& role, const tower::MSG_TOWER_CHALLENGE_REQ&) {
    const int floor = static_cast<int>(role.player.tower_process()) + 1;
    const auto stage = g_tab<TAB_ClimbTower>(floor);
    require(static_cast<bool>(stage), msg::ERR_TOWER_LAYER_MAX);
    const FoughtBattle fought = fight(
        teamOf(role, lineup::TOWER), sim::monsterTeam(stage->s_Name, stage->u_Monster, stage->Formationid), kFightType);

    tower::MSG_TOWER_CHALLENGE_RESP reply;
    *reply.mutable_data() = fought.data;
    if (fought.won()) {
        grantDrop(role, stage->FirstDrop, reply.mutable_award());
        grantDrop(role, stage->ResDrop, reply.mutable_award());
        role.player.set_tower_process(static_cast<uint32_t>(floor));
        recordClear(role, floor, fought);
        tellOfClimb(role);
    }
    return reply;
}

tower::MSG_TOWER_FASTCHALLENGE_RESP sweep(Role& role, const tower::MSG_TOWER_FASTCHALLENGE_REQ& request) {
    const auto stage = g_tab<TAB_ClimbTower>(static_cast<int>(request.layer()));
    require(stage && request.layer() >= 1 && request.layer() <= role.player.tower_process());
    if (role.player.tower_curr_count() > 0) {
        role.player.set_tower_curr_count(role.player.tower_curr_count() - 1);
    } else {
        const uint32_t bought = role.player.tower_buy_count();
        const auto limit = vipRowByPosition(VipPrivilege::BuyableTowerAttempts, role.vipLevel());
        require(limit && std::cmp_less(bought, limit->value()), msg::ERR_VIP_NOT_ENOUGHT);
        charge(role, {itemId::kDiamond, nextPurchasePrice(PriceLadder::TowerSweep, bought)});
        role.player.set_tower_buy_count(bought + 1);
    }
    tower::MSG_TOWER_FASTCHALLENGE_RESP reply;
    grantDrop(role, stage->ResDrop, reply.mutable_award());
    return reply;
}

tower::MSG_TOWER_INFO_RESP clears(Role&, const tower::MSG_TOWER_INFO_REQ& request) {
    require(static_cast<bool>(g_tab<TAB_ClimbTower>(static_cast<int>(request.layer()))));
    return clearsOf(static_cast<int>(request.layer()));
}

const Feature kTower([](Registry& on) {
    on.request(challenge);
    on.request(sweep);
    on.request(clears);
    // The role climbs floor after floor as its challenges do, each clear kept on its floor, until it stands on that
    // floor or loses a fight; it answers the floor that it stands on.
    on.command("tower-climbed FLOOR", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        while (int64_t{role.player.tower_process()} < arguments.number(0)) {
            const uint32_t before = role.player.tower_process();
            challenge(role, {});
            if (role.player.tower_process() == before) break;
        }
        return std::to_string(role.player.tower_process());
    });
});

}  // namespace
}  // namespace tarn::server
