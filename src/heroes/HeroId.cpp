/*
 * Looks heroes up by id in the hero cache, and tells whether resonance or a protected lineup holds
 * one. heroOf() and snapshotOf() both build on findHero() and differ in how they treat a missing
 * hero.
 */
#include "heroes/HeroId.h"

#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "heroes/cache/ResonanceCache.h"
#include "heroes/rules/Unloads.h"

namespace tarn {

const hero::Hero* findHero(HeroId id) {
    return HeroCache::getHeroInfo(raw(id));
}

const hero::Hero& heroOf(HeroId id) {
    const hero::Hero* hero = findHero(id);
    if (!hero) fail("hero {} is not owned", raw(id));
    return *hero;
}

std::optional<hero::Hero> snapshotOf(HeroId id) {
    const hero::Hero* hero = findHero(id);
    return hero ? std::optional(*hero) : std::nullopt;
}

bool isHeldElsewhere(HeroId id) {
    // Id 0 names no hero; without this, a 0 in a protected lineup's list would count as held.
    if (raw(id) == 0) return false;
    if (ResonanceCache::isResonateHero(raw(id))) return true;
    return std::ranges::any_of(g_player.lineups, [id](const Lineup& lineup) {
        return isProtectedLineup(lineup.lineuptype) && std::ranges::count(lineup.heroid, raw(id)) > 0;
    });
}

bool anyHeldElsewhere(std::span<const uint64_t> heroIds) {
    return std::ranges::any_of(heroIds, [](uint64_t id) { return isHeldElsewhere(HeroId{id}); });
}

}  // namespace tarn
