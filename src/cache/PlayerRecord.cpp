/*
 * Fills the record from the server's player message and looks up saved lineups and plans by type.
 * The copy works in place and touches just the fields that the message carries, so lineups, plans
 * and the figures worked out by the client outlive it. Both lookups search by the stored type and
 * not by position, and each has an answer for a type that is missing.
 */
#include "cache/PlayerRecord.h"

#include "proto/player.pb.h"

namespace tarn {

// A field that is not assigned here keeps its old value through every update: `vipLv`, `last_lv`,
// `lineups` and `planlist` among others. A new field of the message therefore needs its own line.
void PlayerRecord::copyFrom(const player::Player& wire) {
    id = wire.id();
    name = wire.name();
    configid = wire.configid();
    serverid = wire.serverid();
    instance = wire.instance();
    gender = wire.gender();
    province = wire.province();
    city = wire.city();
    modelid = wire.modelid();
    title = wire.title();
    head_frame = wire.head_frame();
    open_time = wire.open_time();
    lv = wire.lv();
    exp = wire.exp();
    fightpower = wire.fightpower();
    vipexp = wire.vipexp();
    medallv = wire.medallv();
    vipcardlow = wire.vipcardlow();
    gold = wire.gold();
    diamond = wire.diamond();
    risk = wire.risk();
    hero_exp = wire.hero_exp();
    catch_score = wire.catch_score();
    faction_money = wire.faction_money();
    arena_money = wire.arena_money();
    badge = wire.badge();
    honor = wire.honor();
    enliven = wire.enliven();
    pray = wire.pray();
    instance_score = wire.instance_score();
    champion_score = wire.champion_score();
    adventure_score = wire.adventure_score();
    task_score = wire.task_score();
    reslove_score = wire.reslove_score();
    treasure_score = wire.treasure_score();
    prophet_crystal = wire.prophet_crystal();
    friend_gift = wire.friend_gift();
    rune_elite = wire.rune_elite();
    guess_money = wire.guess_money();
    war_rank_score = wire.war_rank_score();
    levelid = wire.levelid();
    boxaward_time = wire.boxaward_time();
    fast_free_count = wire.fast_free_count();
    fast_count = wire.fast_count();
    fast_cost = wire.fast_cost();
    fast_start_time = wire.fast_start_time();
    fast_duration_sec = wire.fast_duration_sec();
    exta_award_levelid = wire.exta_award_levelid();
    tower_process = wire.tower_process();
    tower_curr_count = wire.tower_curr_count();
    tower_buy_count = wire.tower_buy_count();
    rank_atk_count = wire.rank_atk_count();
    rank_free_atk_num = wire.rank_free_atk_num();
    rank_award_flag = wire.rank_award_flag();
    normal_free_time = wire.normal_free_time();
    senior_free_time = wire.senior_free_time();
    accrued_catch_count = wire.accrued_catch_count();
    chaos_free_count = wire.chaos_free_count();
    chaos_buy_count = wire.chaos_buy_count();
    smelt = wire.smelt();
    warreportpraise = wire.warreportpraise();
    friend_apply_count = wire.friend_apply_count();
    buildcount = wire.buildcount();
    factionlevel_count = wire.factionlevel_count();
    faction_level_award = wire.faction_level_award();
    exit_faction_time = wire.exit_faction_time();
    funid = wire.funid();
    enliven_award = wire.enliven_award();
    hero_bag_cost = wire.hero_bag_cost();
    maxHeros = wire.hero_bag_max();
    // Replaces the whole list, so a shorter one leaves no old counts behind.
    recast_count.assign(wire.recast_count().begin(), wire.recast_count().end());
    // `active_money_1` lands at index 0 and `active_money_5` at index 4; the element left over
    // becomes 0.
    active_money = {wire.active_money_1(), wire.active_money_2(), wire.active_money_3(), wire.active_money_4(),
                    wire.active_money_5()};
}

Lineup PlayerRecord::lineupOf(int type) const {
    const auto saved = std::ranges::find(lineups, type, &Lineup::lineuptype);
    // Returns a copy, so changing it leaves the record alone. With nothing saved for type 5, the
    // result has type 5, formation 1 and nine empty slots.
    return saved != lineups.end() ? *saved : Lineup{.lineuptype = type};
}

// The pointer leads into `planlist` and must not be kept across a change to that list.
const Plan* PlayerRecord::planOf(int tid) const {
    const auto plan = std::ranges::find(planlist, tid, &Plan::tid);
    return plan != planlist.end() ? &*plan : nullptr;
}

}  // namespace tarn
