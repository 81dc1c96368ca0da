/*
 * Works out how the reward for unlocking a feature stands, from the player's level and claim
 * flags, and sorts the features by that state.
 */
#include "data/rules/Unlocks.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/ClaimFlags.h"

namespace tarn {

std::string featureIconPath(int icon) {
    return fmt::format("res/icon/UIOpenSystem/open_system_icon_{}.png", icon);
}

UnlockReward unlockRewardOf(const TAB_OpenSystem& feature, int64_t playerLevel, int64_t claimWord) {
    // The claim is tested first, so a claimed reward stays claimed even when the level is below
    // `GradeNum`.
    if (g_isFinishByIndex(claimWord, feature.id)) return UnlockReward::Claimed;
    return feature.GradeNum > playerLevel ? UnlockReward::Locked : UnlockReward::Claimable;
}

std::vector<const TAB_OpenSystem*> featuresByUnlockReward(int64_t playerLevel, int64_t claimWord) {
    std::vector<const TAB_OpenSystem*> features;
    for (const TAB_OpenSystem& feature : g_tabSrc<TAB_OpenSystem>()) features.push_back(&feature);
    std::ranges::sort(features, {}, [&](const TAB_OpenSystem* feature) {
        // The state compares by its place in the enum. The id settles ties, because this sort does
        // not keep equal elements in order.
        return std::tuple(unlockRewardOf(*feature, playerLevel, claimWord), feature->GradeNum, feature->id);
    });
    return features;
}

}  // namespace tarn
