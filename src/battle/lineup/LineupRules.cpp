/*
 * Answers questions about a lineup and changes it in place, finding heroes in the pool and
 * formations in the tables. Slots count from 1 while heroid is indexed from 0, and id 0 marks an
 * empty slot. Choosing places by job is left to the formation rules, for which heroes and slots
 * are first converted to candidates and a grid.
 */
#include "battle/lineup/LineupRules.h"

#include <algorithm>

#include "base/Saturating.h"
#include "data/rules/Formations.h"
#include "data/tables/HeroTables.h"

namespace tarn {
namespace {

const TAB_Arrangment& formationOf(const Lineup& lineup) {
    return *g_tab<TAB_Arrangment>(lineup.formationid);
}

LineupGrid gridOf(const Lineup& lineup) {
    LineupGrid grid{};
    std::ranges::copy(lineup.heroid, grid.begin());
    return grid;
}

LineupCandidate candidateOf(const PoolHero& hero) {
    return {static_cast<int64_t>(hero.id()), hero.configid(), hero.record.fight()};
}

// Compares the configid, not the id, so a second copy of a fielded hero counts as present.
bool holdsKindOf(const PoolHero& hero, const Lineup& lineup, const HeroPool& pool) {
    return std::ranges::count(heroesOf(lineup, pool), hero.configid(), &PoolHero::configid) > 0;
}

}  // namespace

bool hasHeroes(const Lineup& lineup) {
    return std::ranges::any_of(lineup.heroid, [](uint64_t id) { return id != 0; });
}

bool isInLineup(const Lineup& lineup, uint64_t id) {
    // Empty slots hold 0, so without the first test 0 would be found in any lineup with a gap.
    return id != 0 && std::ranges::count(lineup.heroid, id) > 0;
}

uint64_t heroAt(const Lineup& lineup, int slot) {
    // at() throws for slot 0 as well, since the index wraps to a huge one.
    return lineup.heroid.at(slot - 1);
}

bool isFormationPoint(const Lineup& lineup, int slot) {
    return formationOf(lineup).u_Point.contains(slot);
}

std::vector<const PoolHero*> heroesOf(const Lineup& lineup, const HeroPool& pool) {
    std::vector<const PoolHero*> heroes;
    for (const uint64_t id : lineup.heroid) {
        if (const PoolHero* hero = pool.find(id)) heroes.push_back(hero);
    }
    return heroes;
}

int64_t powerOf(const Lineup& lineup, const HeroPool& pool) {
    return saturatingSum(heroesOf(lineup, pool), [](const PoolHero* hero) { return hero->record.fight(); });
}

Placement addHero(Lineup& lineup, const HeroPool& pool, const PoolHero& hero) {
    // Asked before looking for room, so a full lineup that holds this kind reports the hero, not
    // the room. Nothing is written until a point is found.
    if (holdsKindOf(hero, lineup, pool)) return Placement::SameHeroPresent;
    const int job = g_tab<TAB_Hero>(hero.configid())->HeroType;
    const auto slot = positionForJob(formationOf(lineup), gridOf(lineup), job);
    if (!slot) return Placement::NoRoom;
    lineup.heroid.at(*slot - 1) = hero.id();
    return Placement::Placed;
}

void removeHero(Lineup& lineup, uint64_t id) {
    std::ranges::replace(lineup.heroid, id, uint64_t{0});
}

void moveHero(Lineup& lineup, int from, int to) {
    // Only the target is checked. From 7, 0, 9, moving slot 1 to 3 gives 9, 0, 7, and moving it to
    // 2 gives 0, 7, 9.
    if (isFormationPoint(lineup, to)) std::swap(lineup.heroid.at(from - 1), lineup.heroid.at(to - 1));
}

void fillAutomatically(Lineup& lineup, const HeroPool& pool) {
    std::vector<LineupCandidate> roster;
    for (const PoolHero& hero : pool.heroes) {
        // Death matters only in a pool that keeps wounds.
        if (!pool.keepsWounds || !hero.isDead()) roster.push_back(candidateOf(hero));
    }
    std::ranges::copy(automaticLineup(formationOf(lineup), std::move(roster)), lineup.heroid.begin());
}

void changeFormation(Lineup& lineup, const HeroPool& pool, int formationId) {
    std::vector<LineupCandidate> heroes;
    // Gathered before heroid is overwritten below; ids that the pool lacks are lost.
    for (const PoolHero* hero : heroesOf(lineup, pool)) heroes.push_back(candidateOf(*hero));
    std::ranges::copy(placeByJob(*g_tab<TAB_Arrangment>(formationId), heroes), lineup.heroid.begin());
    lineup.formationid = formationId;
}

void dropUnavailable(Lineup& lineup, const HeroPool& pool) {
    if (!g_tab<TAB_Arrangment>(lineup.formationid)) lineup.formationid = Lineup().formationid;
    for (uint64_t& id : lineup.heroid) {
        const PoolHero* hero = pool.find(id);
        // The assistant is recognised by address, as the pool's own object, and may stay even when
        // dead.
        const bool assists = pool.assistant && hero == &*pool.assistant;
        if (!hero || (hero->isDead() && !assists)) id = 0;
    }
}

}  // namespace tarn
