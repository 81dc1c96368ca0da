// The arena's week, which the qualifying arena keeps and the champion cup's evenings follow.
#pragma once

#include <cstdint>
#include <vector>

namespace tarn::server {

class Role;

/// The local midnight that began the qualifying arena's season: a season runs seven days from a Sunday, unless a
/// command has set the day of the season.
uint32_t arenaSeasonStart();

struct CupStanding {
    uint32_t id = 0;
    int64_t score = 0;
};

/// A champion cup's players by the results of its evening so far, or of the last one between evenings, best first;
/// with the matches that the role fought and won in it.
struct CupStandings {
    std::vector<CupStanding> rows;
    int64_t fights = 0;
    int64_t wins = 0;
};
/// This server's cup, or the zone's.
CupStandings cupStandings(Role& role, bool zone);

}  // namespace tarn::server
