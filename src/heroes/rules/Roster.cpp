/*
 * Orders roster entries, matches heroes to a race filter and works out power previews, in free
 * functions that keep no state.
 */
#include "heroes/rules/Roster.h"

#include <algorithm>
#include <tuple>

#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/tables/HeroTables.h"

namespace tarn {

void sortRoster(std::vector<RosterEntry>& entries) {
    std::ranges::sort(entries, [](const RosterEntry& a, const RosterEntry& b) {
        // The ids are swapped between the tuples, so under the descending comparison equal heroes
        // run by ascending id: for ids 3 and 7 the test is 7 > 3, which puts 3 first.
        return std::tuple(a.inMainLineup, a.star, a.fight, a.configid, b.id) >
               std::tuple(b.inMainLineup, b.star, b.fight, b.configid, a.id);
    });
}

bool raceAdmits(int filter, int heroRace) {
    return filter == kAllRaces || (filter >= 1 && filter < kAllRaces && filter == heroRace);
}

std::optional<int64_t> previewPowerAtStar(int heroId, int star) {
    const auto row = LocalData::getHeroBaseInfo(heroId, star);
    if (!row) return std::nullopt;
    return previewPower(row->u_Attribute);
}

std::optional<int64_t> powerGain(int64_t before, int64_t after) {
    if (before < 0 || after <= before) return std::nullopt;
    return after - before;
}

}  // namespace tarn
