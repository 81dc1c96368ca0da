/*
 * Holds the heroes a lineup can be chosen from and answers who is there, who is alive and in what
 * order to list them. The pointers it hands out lead into the pool itself and must not be kept
 * across a change of it.
 */
#include "battle/lineup/HeroPool.h"

#include <algorithm>

#include "base/Error.h"
#include "cache/HeroCache.h"
#include "data/rules/Formations.h"

namespace tarn {
namespace {

constexpr int kLife = 1;
constexpr int kMostLife = 2;

}  // namespace

bool PoolHero::isDead() const {
    // A hero without a life attribute on record does not count as dead.
    return std::ranges::any_of(record.attribute(),
                               [](const auto& one) { return one.id() == kLife && one.value() <= 0; });
}

double PoolHero::lifeShare() const {
    const auto life = static_cast<double>(HeroCache::getHeroAttValue(record, kLife));
    const auto most = static_cast<double>(HeroCache::getHeroAttValue(record, kMostLife));
    // 250 of 1000 gives 0.25; a maximum of 0 gives 0 instead of a division by zero.
    return most > 0 ? std::clamp(life / most, 0.0, 1.0) : 0;
}

HeroPool HeroPool::owned() {
    HeroPool pool;
    for (const hero::Hero& hero : HeroCache::heroInfo()) pool.heroes.push_back({hero});
    return pool;
}

const PoolHero* HeroPool::find(uint64_t id) const {
    if (id == 0) return nullptr;
    // The assistant is looked at first and wins if an owned hero has the same id.
    if (assistant && assistant->id() == id) return &*assistant;
    const auto found = std::ranges::find(heroes, id, &PoolHero::id);
    return found != heroes.end() ? &*found : nullptr;
}

const PoolHero& HeroPool::at(uint64_t id) const {
    const PoolHero* hero = find(id);
    if (!hero) fail("there is no hero {} to choose", id);
    return *hero;
}

std::vector<const PoolHero*> HeroPool::listed(std::optional<int> race) const {
    std::vector<const PoolHero*> list;
    for (const PoolHero& hero : heroes) {
        // A hero without an id could not be found again to be marked or chosen.
        if (hero.id() != 0 && (!race || raceOfUnit(hero.configid()) == *race)) list.push_back(&hero);
    }
    std::ranges::stable_sort(list, std::greater(), [](const PoolHero* hero) { return hero->record.fight(); });
    // Added after sorting, so strength cannot move it from the front.
    if (assistant) list.insert(list.begin(), &*assistant);
    return list;
}

}  // namespace tarn
