/*
 * Turns the cached heroes into sorted roster entries, and finds the first hero of a kind among the
 * leading entries.
 */
#include "heroes/roster/RosterEntries.h"

#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/HeroTables.h"

namespace tarn {

std::vector<RosterEntry> rosterEntries(int raceFilter) {
    const auto& mainLineup = g_player.lineupOf().heroid;
    std::vector<RosterEntry> entries;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto kind = g_tab<TAB_Hero>(hero.configid());
        // A configid without a table row counts as race 0, and raceAdmits then decides whether
        // such a hero is listed.
        if (!raceAdmits(raceFilter, kind ? kind->HeroRace : 0)) continue;
        entries.push_back({.id = hero.id(),
                           .inMainLineup = std::ranges::find(mainLineup, hero.id()) != mainLineup.end(),
                           .star = static_cast<int>(hero.star()),
                           .fight = hero.fight(),
                           .configid = static_cast<int>(hero.configid())});
    }
    sortRoster(entries);
    return entries;
}

std::optional<size_t> firstOfKind(std::span<const RosterEntry> entries, size_t built, int64_t configid) {
    // A `built` larger than the list stops at the list's end, and 0 finds nothing.
    for (size_t i = 0; i < std::min(built, entries.size()); ++i) {
        if (entries[i].configid == configid) return i;
    }
    return std::nullopt;
}

}  // namespace tarn
