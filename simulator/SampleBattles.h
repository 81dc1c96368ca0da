// Real battles between teams drawn by lot, for tests, the gallery and benchmarks. They need only the tables:
//     const BattleRecordPtr record = getBattleData(sim::sampleBattle({.seed = 7, .unitsPerSide = 9}));
#pragma once

#include <cstdint>
#include <vector>

#include "simulator/Simulator.h"

namespace tarn::sim {

struct SampleBattle {
    uint64_t seed = 1;
    /// 1 to 9.
    int unitsPerSide = 5;
    /// The defenders' positions, when they differ from the attackers'; as many as there are positions.
    std::vector<int> defenderPositions;
    /// At the default levels the attackers usually win.
    int attackerLevel = 60;
    int defenderLevel = 50;
    /// Each side brings an artifact and a companion.
    bool withAllies = true;
    int fightType = 100;
};

battle::BattleData sampleBattle(const SampleBattle& options = {});

}  // namespace tarn::sim
