// The one-time reward for each feature that the player's level has opened.
#include "data/rules/Unlocks.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"

namespace tarn::server {
namespace {

// Grants the one-time reward of the feature that the request names, after an unknown row, too low
// a level or an earlier claim has been refused, and keeps the claim as one bit of the player's
// funid.
player::MSG_PLAYER_OPEN_FUN_RESP claimUnlockReward(Role& role, const player::MSG_PLAYER_OPEN_FUN_REQ& request) {
    const auto feature = g_tab<TAB_OpenSystem>(request.configid());
    require(static_cast<bool>(feature));
    const UnlockReward state = unlockRewardOf(*feature, role.player.lv(), role.player.funid());
    require(state != UnlockReward::Locked, msg::ERR_PLAYER_LV);
    require(state != UnlockReward::Claimed, msg::ERR_ACTIVITY_REPEAT_GET);
    // Feature id 3 sets bit 2, value 4, and leaves the other bits as they were.
    role.player.set_funid(role.player.funid() | 1u << (feature->id - 1));

    player::MSG_PLAYER_OPEN_FUN_RESP reply;
    reply.set_configid(request.configid());
    grantDrop(role, feature->OpenReward, reply.mutable_award());
    return reply;
}

const Feature kFeatureUnlocks([](Registry& on) { on.request(claimUnlockReward); });

}  // namespace
}  // namespace tarn::server
