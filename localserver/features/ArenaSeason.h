// The arena's week, which the qualifying arena keeps and the champion cup's evenings follow.
#pragma once

#include <cstdint>

namespace tarn::server {

/// The local midnight that began the qualifying arena's season: a season runs seven days from a Sunday, unless a
/// command has set the day of the season.
uint32_t arenaSeasonStart();

}  // namespace tarn::server
