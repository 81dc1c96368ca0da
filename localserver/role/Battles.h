// A role's battles: the team that it fields, and the records that the world keeps for replays.
#pragma once

#include <cstdint>

#include "simulator/Team.h"
#include "localserver/role/Role.h"
#include "proto/battle.pb.h"
#include "proto/lineup.pb.h"

namespace tarn::server {

/// The saved lineup of that mode. Refuses the request when it holds no hero.
sim::Team teamOf(Role& role, lineup::LINEUPTYPE type = lineup::LEVEL);

struct FoughtBattle {
    uint64_t id = 0;  ///< counts up from 1
    battle::BattleData data;

    bool won() const { return data.returncode() == 1; }
};

/// Fights the battle and keeps its record among the world's latest.
FoughtBattle fight(const sim::Team& attackers, const sim::Team& defenders, int fightType);
/// Refuses the request when the record is unknown or too old.
const battle::BattleData& recordedBattle(uint64_t id);

}  // namespace tarn::server
