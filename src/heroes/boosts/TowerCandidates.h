// Which heroes the tower's picker offers for a free slot, and in what order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tarn {

struct Lineup;

struct TowerCandidate {
    uint64_t id = 0;
    /// The place of the hero among those of the saved lineups, from 1 in the order of their first appearance; 0 for a
    /// hero in none.
    int lineupRank = 0;
    int lv = 0;
    int star = 0;
    int race = 0;
    int configid = 0;
};

/// Every hero of the lineups once, where it first stands, walking the lineups and their places in order.
std::vector<uint64_t> heroesOfLineups(std::span<const Lineup> lineups);

/// The higher lineup rank first, then the higher level, star, race and kind.
void sortTowerCandidates(std::vector<TowerCandidate>& candidates);

}  // namespace tarn
