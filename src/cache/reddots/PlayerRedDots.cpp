// The red dots of the player record's plans, which the idle line and the tower share.
#include "cache/PlayerCache.h"
#include "data/rules/Milestones.h"

namespace tarn {

bool PlayerCache::reddotPalnPassindex(int tid, int64_t val, int index) {
    const Plan* plan = g_player.planOf(tid);
    return plan && isMilestoneClaimable({.RewardIndex = index, .Param = val}, plan->val, plan->rewardindex);
}

bool PlayerCache::reddotPlanPass(int tid) {
    const Plan* plan = g_player.planOf(tid);
    return plan && hasClaimableMilestone(g_tabSrc<TAB_StageClear>(), tid, plan->val, plan->rewardindex);
}

}  // namespace tarn
