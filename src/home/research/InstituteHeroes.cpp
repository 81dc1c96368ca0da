/*
 * Flattens hero records from the caches into the plain InstituteHero values that the picking rules
 * work on, and answers which heroes those rules must leave alone. The values are snapshots, so
 * later changes in the caches do not reach them.
 */
#include "home/research/InstituteHeroes.h"

#include <algorithm>

#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/HeroTables.h"
#include "heroes/cache/ResonanceCache.h"
#include "proto/hero.pb.h"

namespace tarn {

InstituteHero instituteHero(const hero::Hero& hero) {
    // The lineups are kept by type, the main one first.
    const std::vector<Lineup>& lineups = g_player.lineups;
    const bool inMain = !lineups.empty() && std::ranges::count(lineups.front().heroid, hero.id()) > 0;
    // Without a table row for the hero's kind the race becomes 0, which matches no race tab from 1
    // up.
    const auto kind = g_tab<TAB_Hero>(hero.configid());
    return {.id = hero.id(),
            .configid = static_cast<int>(hero.configid()),
            .lv = static_cast<int>(hero.lv()),
            .star = static_cast<int>(hero.star()),
            .race = kind ? kind->HeroRace : 0,
            .locked = hero.lock() == 1,
            .inMainLineup = inMain};
}

std::vector<InstituteHero> ownedHeroes() {
    std::vector<InstituteHero> owned;
    for (const hero::Hero& hero : HeroCache::heroInfo()) owned.push_back(instituteHero(hero));
    return owned;
}

bool isHeldForPicks(const InstituteHero& hero) {
    return HeroCache::isInLineup(hero.id).has_value() || ResonanceCache::isResonateHero(hero.id) != nullptr;
}

}  // namespace tarn
