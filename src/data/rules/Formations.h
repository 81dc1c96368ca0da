// Placing heroes in a formation, and the race bonds that a side earns.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/rules/Totals.h"
#include "data/tables/BattleTables.h"

namespace tarn {

/// Hero instance ids by position - 1, with 0 for an empty position.
using LineupGrid = std::array<int64_t, kGridPositions>;

struct LineupCandidate {
    int64_t id = 0;
    int configid = 0;
    int64_t fight = 0;
};

/// The empty position, from 1, that a hero of this job likes best.
std::optional<int> positionForJob(const TAB_Arrangment& formation, const LineupGrid& grid, int job);
/// Job by job, each hero on the lowest empty position of the formation.
LineupGrid placeByJob(const TAB_Arrangment& formation, std::span<const LineupCandidate> heroes);
/// The five strongest different heroes, placed by job.
LineupGrid automaticLineup(const TAB_Arrangment& formation, std::vector<LineupCandidate> roster);

/// The race of a hero, or else of a monster; 0 for neither.
int raceOfUnit(int configid);

/// The highest tier met of each group, for a side whose units have these races.
std::vector<RowRef<TAB_ArrangmentAtt>> activeBonds(std::span<const int> races);
AttributeTotals bondBonus(std::span<const int> races);

struct BondEmblem {
    int icon = 0;  ///< 0 when no row stands for the active groups
    /// The four fields beside the emblem, each empty or the number of units of one race.
    std::array<std::optional<int>, 4> counts;
};

BondEmblem bondEmblem(std::span<const int> races);

}  // namespace tarn
