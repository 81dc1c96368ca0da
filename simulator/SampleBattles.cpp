/*
 * Draws two teams of bare heroes from the tables and hands them to simulateBattle. One seeded
 * generator serves the whole sample: the attackers are drawn first, then the defenders, and its
 * next number seeds the fight. Changing the number or order of draws therefore changes the battle
 * that a seed gives.
 */
#include "simulator/SampleBattles.h"

#include <array>
#include <span>

#include "base/Random.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CompanionTables.h"
#include "simulator/HeroStats.h"
#include "simulator/SampleStory.h"

namespace tarn::sim {
namespace {

/// In the order in which they are filled.
constexpr std::array<int, kGridPositions> kPositions = {2, 4, 6, 7, 9, 1, 3, 5, 8};
/// Heroes below it have no ultimate skill.
constexpr int kLeastStar = 4;

hero::Hero bareHero(const TAB_Hero& kind, int level) {
    hero::Hero hero;
    hero.set_configid(kind.id);
    hero.set_lv(1);
    hero.set_star(kind.InitialStar);
    // Has to come first: the skills and attributes depend on the star and break level that it
    // sets.
    raiseHero(hero, level);
    refreshSkills(hero);
    setAttributes(hero, grownAttributes(hero));
    return hero;
}

Team sampleTeam(Team team, int level, std::span<const int> positions, const SampleBattle& options,
                RandomGenerator& random) {
    std::vector<const TAB_Hero*> kinds;
    for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) {
        if (kind.InitialStar >= kLeastStar) kinds.push_back(&kind);
    }
    for (const int position : positions) {
        const TAB_Hero* kind = random.pick(kinds);
        // No hero stands twice in one team, though both teams may share one. The pool must hold at
        // least as many heroes as there are positions.
        std::erase(kinds, kind);
        team.fighters.push_back(fighterOf(bareHero(*kind, level), position));
    }
    // Drawn after the fighters: switching allies off leaves the attackers' heroes as they were for
    // a seed, but shifts the draws that follow.
    if (options.withAllies) {
        team.artifact = Ally{random.pick(g_tabSrc<TAB_Artifact>()).id};
        team.companion = Ally{random.pick(g_tabSrc<TAB_Hearten>()).id};
    }
    return team;
}

}  // namespace

battle::BattleData sampleBattle(const SampleBattle& options) {
    RandomGenerator random(options.seed);
    const std::span<const int> positions =
        options.attackerPositions.empty()
            ? std::span(kPositions).first(static_cast<size_t>(std::clamp(options.unitsPerSide, 0, kGridPositions)))
            : std::span<const int>(options.attackerPositions);
    const std::span<const int> defending = options.defenderPositions.empty() ? positions : options.defenderPositions;
    const Team attackers = sampleTeam({.id = 1, .name = std::string(sample::kPlayerName)}, options.attackerLevel,
                                      positions, options, random);
    const Team defenders = sampleTeam({.id = 2, .name = std::string(sample::kRivalName)}, options.defenderLevel,
                                      defending, options, random);
    return simulateBattle(attackers, defenders, options.fightType, random.next());
}

}  // namespace tarn::sim
