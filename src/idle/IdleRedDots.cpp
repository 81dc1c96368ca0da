/*
 * Answers from the player's state at the moment of the call; the main dot stops at the first
 * reason it finds.
 */
#include "idle/IdleRedDots.h"

#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "proto/player.pb.h"
#include "screens/routes/adventure.h"

namespace tarn {

bool reddotFastfree() {
    return g_player.fast_free_count == 0;
}

bool reddotMainHook() {
    return reddotFastfree() || kDispatchRedDot() || MissionCache::reddotHookMain() ||
           PlayerCache::reddotPlanPass(player::PT_Level);
}

}  // namespace tarn
