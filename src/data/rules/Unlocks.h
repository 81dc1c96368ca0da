// The pictures of features, and the one-time rewards for unlocking them.
#pragma once

#include <string>
#include <vector>

#include "data/tables/UnlockTables.h"

namespace tarn {

/// For the `Icon` of TAB_Source and TAB_OpenSystem.
std::string featureIconPath(int icon);

/// In the order in which they are listed.
enum class UnlockReward { Claimable, Locked, Claimed };

/// `claimWord` is the player's `funid`.
UnlockReward unlockRewardOf(const TAB_OpenSystem& feature, int64_t playerLevel, int64_t claimWord);
/// Every feature, by the state of its reward and then by its level.
std::vector<const TAB_OpenSystem*> featuresByUnlockReward(int64_t playerLevel, int64_t claimWord);

}  // namespace tarn
