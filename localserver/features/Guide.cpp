// The tutorial's step rewards: each step's reward is granted once. The overlay's skip button may claim a reward that an
// earlier claim took already, so a repeated claim succeeds and grants nothing.
#include "data/tables/GuideTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/player.pb.h"

namespace tarn::server {
namespace {

std::string claimKey(uint32_t step) {
    return "guide.claimed." + std::to_string(step);
}

player::MSG_PLAYER_GETGUIDIDREWARD_RESP claimStepReward(Role& role,
                                                        const player::MSG_PLAYER_GETGUIDIDREWARD_REQ& request) {
    const auto step = g_tab<TAB_Guide>(static_cast<int>(request.guidid()));
    require(step && !step->u_Reward.empty() && !step->u_Reward[0].empty());
    int64_t& claimed = role.store.number(claimKey(request.guidid()));
    if (claimed != 0) return {};
    claimed = 1;
    for (const List<int>& entry : step->u_Reward) {
        if (entry.size() >= 2) grant(role, {entry[0], entry[1]});
    }
    return {};
}

const Feature kGuide([](Registry& on) { on.request(claimStepReward); });

}  // namespace
}  // namespace tarn::server
