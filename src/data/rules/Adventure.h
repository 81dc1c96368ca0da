// Dispatch prices, daily dungeons, the tower and the endless trial.
#pragma once

#include <vector>

#include "base/Random.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/TrialTables.h"

namespace tarn {

/// The price of finishing a running mission at once.
ItemCount speedUpPrice(const TAB_AdventureMission& mission, int64_t secondsLeft);

/// The difficulties of a kind of dungeon, easiest first.
List<TAB_Instance> dungeonLevels(int kind);
/// Whether a kind offers a first fight or a free sweep.
bool dungeonHasRedDot(int kind, int64_t power, int clearedDifficulty, int freeAttempts);

/// The floors that the tower lists, lowest first.
List<TAB_ClimbTower> shownTowerFloors(int clearedFloors);

/// The levels of a line of the endless trial, from 1.
List<TAB_EndlessLevel> trialLevels(int line);
/// Eleven levels from `firstLevel`, moved down so that they end at the top level at the latest.
List<TAB_EndlessLevel> trialRewardLevels(int line, int firstLevel);
/// Whether a buff is chosen before `nextLevel` of a run that began at `startLevel`.
bool offersTrialBuff(int nextLevel, int startLevel);
/// The skills of one choice, none twice.
std::vector<int> drawTrialBuffs(RandomGenerator& random);

}  // namespace tarn
