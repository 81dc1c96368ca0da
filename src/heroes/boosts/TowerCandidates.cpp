/*
 * Lists the distinct heroes of some lineups and sorts candidates in place, working on nothing but
 * the arguments.
 */
#include "heroes/boosts/TowerCandidates.h"

#include <algorithm>
#include <tuple>

#include "cache/PlayerRecord.h"

namespace tarn {

std::vector<uint64_t> heroesOfLineups(std::span<const Lineup> lineups) {
    std::vector<uint64_t> order;
    for (const Lineup& lineup : lineups) {
        for (const uint64_t id : lineup.heroid) {
            // Id 0 is skipped and repeats are dropped: ids 5, 0, 7, 5 give 5, 7.
            if (id != 0 && std::ranges::find(order, id) == order.end()) order.push_back(id);
        }
    }
    return order;
}

void sortTowerCandidates(std::vector<TowerCandidate>& candidates) {
    // Equal candidates keep their incoming order; rank 0 falls last.
    std::ranges::stable_sort(candidates, [](const TowerCandidate& a, const TowerCandidate& b) {
        return std::tie(a.lineupRank, a.lv, a.star, a.race, a.configid) >
               std::tie(b.lineupRank, b.lv, b.star, b.race, b.configid);
    });
}

}  // namespace tarn
