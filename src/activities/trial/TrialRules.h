// What the extreme trial's page decides: which boss it shows first, which are beaten, and what a challenge may do.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/tables/TrialTables.h"

namespace tarn {

/// The next boss; when none is left, the last.
uint32_t firstShownBoss(uint32_t bossIndex);
/// A boss that lies behind the next one, or every boss when none is left.
bool isBossBeaten(uint32_t bossIndex, uint32_t boss);

enum class TrialChallenge {
    Fight,
    Beaten,      ///< the boss, or every boss, is beaten already
    NotReached,  ///< an earlier boss comes first
};
TrialChallenge checkChallenge(uint32_t bossIndex, uint32_t selected);

/// The boss's name: of its hero row, or of its monster row when the hero table has none.
std::string_view bossName(int showId);
/// The lineup of a boss from 1; none past the row's lineups.
std::optional<List<MonsterPlace>> bossLineup(const TAB_ExtremeTraining& chapter, uint32_t boss);
/// The show id of a boss from 1; 0 past the row's.
int bossShowId(const TAB_ExtremeTraining& chapter, uint32_t boss);

}  // namespace tarn
