/*
 * Works out each dot from the player's data when asked and stores nothing; the last object ties
 * the combined answer to kSummonRedDot.
 */
#include "summon/SummonRedDots.h"

#include "base/Clock.h"
#include "cache/PlayerCache.h"
#include "data/Tunables.h"
#include "data/tables/SummonTables.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/summon.h"

namespace tarn {
namespace {
bool isFreeSummonDue(int summonId, int64_t lastFreeTime) {
    const auto summon = g_tab<TAB_WildCatch>(summonId);
    // With a last free summon at 1000 and a FreeGive of 300, it is due from 1301. A summon without
    // a row is never due.
    return summon && lastFreeTime + summon->FreeGive < Clock::current().nowSeconds();
}
}  // namespace

bool reddotCallNormal() {
    return isFreeSummonDue(TAB_WildCatch::kNormalSingle, g_player.normal_free_time);
}

bool reddotCallSenior() {
    return isFreeSummonDue(TAB_WildCatch::kSeniorSingle, g_player.senior_free_time);
}

bool reddotCallBoxrate() {
    return g_player.catch_score >= tunable(Tunable::SummonBoxPoints);
}

bool reddotCallHome() {
    return reddotCallNormal() || reddotCallSenior() || reddotCallBoxrate();
}

namespace {
const AnswerRedDot summoning{kSummonRedDot, reddotCallHome};
}  // namespace

}  // namespace tarn
