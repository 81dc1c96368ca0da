// When a chaos realm is open, and the dimension boss's damage milestones.
#pragma once

#include "data/tables/IslandTables.h"

namespace tarn {

bool isRealmOpen(const TAB_ChaosType& realm, int64_t serverTime);

/// What the damage bar measures against: the first milestone above the total, or the last once all are passed.
RowRef<TAB_BossLevelReward> nextDamageMilestone(int64_t totalDamage);
/// The highest milestone that the total exceeds.
RowRef<TAB_BossLevelReward> passedDamageMilestone(int64_t totalDamage);

}  // namespace tarn
