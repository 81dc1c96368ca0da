// The answers to the red dots of features not built yet (RedDotsToCome.h), kept here until the features are. This
// file only shrinks: a feature that is built takes its own dots and answers to its folder.
#include "cache/reddots/RedDotsToCome.h"

#include "cache/PlayerCache.h"
#include "cache/PlayerVip.h"
#include "data/rules/Goals.h"
#include "data/tables/ArenaTables.h"
#include "proto/player.pb.h"
#include "screens/routes/arena.h"

namespace tarn {
namespace {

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

// The arena.

bool reddotArenaMain() {
    return g_getVipCount(VipPrivilege::FreeArenaAttacks) > g_player.rank_free_atk_num || isArenaChestWaiting();
}

namespace {
const AnswerRedDot arena{kArenaRedDot, reddotArenaMain};
}  // namespace

}  // namespace tarn
