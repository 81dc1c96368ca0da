// Fights a battle between two teams and writes its record. docs/battle-records.md has the rules.
#pragma once

#include <cstdint>

#include "proto/battle.pb.h"
#include "simulator/Team.h"

namespace tarn::sim {

/// The same teams and seed give the same record. `fightType` is a row of TAB_FightGround.
battle::BattleData simulateBattle(const Team& attackers, const Team& defenders, int fightType, uint64_t seed);

}  // namespace tarn::sim
