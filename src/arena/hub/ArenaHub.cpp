/*
 * Picks each hub mode's list of leaders and hands it out by reference, so callers read the model's
 * present state.
 */
#include "arena/hub/ArenaHub.h"

#include "arena/model/ArenaCache.h"
#include "arena/model/TournamentCache.h"

namespace tarn {

const std::vector<PlayerBrief>& podiumOf(HubMode mode) {
    switch (mode) {
        case HubMode::Qualifying: return ArenaCache::current().ArenaMaininfo;
        case HubMode::Champion: return ArenaHighCache::current().Maininfo;
        case HubMode::CrossServer: return ZoneChampion::current().Maininfo;
    }
    // Reached just for a value outside the enum.
    return ArenaCache::current().ArenaMaininfo;
}

}  // namespace tarn
