// The red dots that follow from the player record, and the sum on the home bar's idle button.
#include "base/Clock.h"
#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerVip.h"
#include "data/Tunables.h"
#include "data/rules/Goals.h"
#include "data/rules/Milestones.h"
#include "data/tables/ArenaTables.h"
#include "data/tables/SocialTables.h"
#include "data/tables/SummonTables.h"
#include "proto/player.pb.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {

bool isFreeSummonDue(int summonId, int64_t lastFreeTime) {
    const auto summon = g_tab<TAB_WildCatch>(summonId);
    return summon && lastFreeTime + summon->FreeGive < Clock::current().nowSeconds();
}

bool isArenaChestWaiting() {
    const auto rewards = g_tab<TAB_QualifyingReward>(TAB_QualifyingReward::kRow);
    for (int number = 1; rewards && rewards->u_TimeReward.hasNth(number); ++number) {
        const int needed = rewards->u_TimeReward.nth(number).challenges;
        if (chestState(number, needed, g_player.rank_atk_count, g_player.rank_award_flag) == GoalState::Claimable) {
            return true;
        }
    }
    return false;
}
}  // namespace

bool PlayerCache::reddotFastfree() {
    return g_player.fast_free_count == 0;
}

bool PlayerCache::reddotTowerSweep() {
    return g_player.tower_process > 0 && g_player.tower_curr_count > 0;
}

bool PlayerCache::reddotPalnPassindex(int tid, int64_t val, int index) {
    const Plan* plan = g_player.planOf(tid);
    return plan && isMilestoneClaimable({.RewardIndex = index, .Param = val}, plan->val, plan->rewardindex);
}

bool PlayerCache::reddotPlanPass(int tid) {
    const Plan* plan = g_player.planOf(tid);
    return plan && hasClaimableMilestone(g_tabSrc<TAB_StageClear>(), tid, plan->val, plan->rewardindex);
}

bool PlayerCache::reddotTowerMain() {
    return reddotTowerSweep() || reddotPlanPass(player::PT_Tower);
}

bool PlayerCache::reddotArenaMain() {
    return g_getVipCount(VipPrivilege::FreeArenaAttacks) > g_player.rank_free_atk_num || isArenaChestWaiting();
}

bool PlayerCache::reddotCallNormal() {
    return isFreeSummonDue(TAB_WildCatch::kNormalSingle, g_player.normal_free_time);
}

bool PlayerCache::reddotCallSenior() {
    return isFreeSummonDue(TAB_WildCatch::kSeniorSingle, g_player.senior_free_time);
}

bool PlayerCache::reddotCallBoxrate() {
    return g_player.catch_score >= tunable(Tunable::SummonBoxPoints);
}

bool PlayerCache::reddotCallHome() {
    return reddotCallNormal() || reddotCallSenior() || reddotCallBoxrate();
}

bool PlayerCache::reddotEquipMelting() {
    return g_player.smelt >= tunable(Tunable::SmeltRewardPoints);
}

bool PlayerCache::reddotVideoPraise() {
    const auto allowed = g_tab<TAB_Video>(TAB_Video::kRow);
    return g_player.known() && allowed && g_player.warreportpraise < allowed->time;
}

bool PlayerCache::reddotMainHook() {
    return reddotFastfree() || kDispatchRedDot() || MissionCache::reddotHookMain() || reddotPlanPass(player::PT_Level);
}

}  // namespace tarn
