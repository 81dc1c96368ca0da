// A role's battles: the team that it fields, and the records that the world keeps for replays.
#pragma once

#include <cstdint>

#include "data/tables/CampaignTables.h"
#include "localserver/role/Role.h"
#include "proto/battle.pb.h"
#include "proto/lineup.pb.h"
#include "simulator/Team.h"

namespace tarn::server {

/// The saved lineup of that mode. Refuses the request when it holds no hero.
sim::Team teamOf(Role& role, lineup::LINEUPTYPE type = lineup::LEVEL);

struct FoughtBattle {
    uint64_t id = 0;  ///< counts up from 1
    battle::BattleData data;

    bool won() const { return data.returncode() == 1; }
};

/// A stage of the chapter line: the role's lineup with the stage's reinforcement, against the stage's monsters.
struct StageBattle {
    /// Whatever the stage's own ground: the client files the battle under this number.
    static constexpr int kFightType = 1001;

    StageBattle(Role& role, const TAB_Level& stage);

    sim::Team attackers;
    sim::Team defenders;
};

/// Fights the battle and keeps its record among the world's latest.
FoughtBattle fight(const sim::Team& attackers, const sim::Team& defenders, int fightType);
/// A record that the world has let go is fought again as it was first fought. Refuses the request for a battle that
/// this server has not fought since it started.
const battle::BattleData& recordedBattle(uint64_t id);

}  // namespace tarn::server
