// The roster's list of the player's heroes, in its order: as the roster shows it and as a jump to a hero takes it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "heroes/rules/Roster.h"

namespace tarn {

/// The owned heroes that the race filter admits (6 for all), the main lineup's first.
std::vector<RosterEntry> rosterEntries(int raceFilter);

/// The place of the first of the `built` leading entries that is a hero of that kind.
std::optional<size_t> firstOfKind(std::span<const RosterEntry> entries, size_t built, int64_t configid);

}  // namespace tarn
