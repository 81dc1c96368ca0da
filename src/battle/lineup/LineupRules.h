// What the player may do to a lineup. Slots count from 1.
#pragma once

#include <vector>

#include "battle/lineup/HeroPool.h"
#include "cache/PlayerRecord.h"

namespace tarn {

enum class Placement { Placed, SameHeroPresent, NoRoom };

bool hasHeroes(const Lineup& lineup);
bool isInLineup(const Lineup& lineup, uint64_t id);
/// 0 for an empty slot.
uint64_t heroAt(const Lineup& lineup, int slot);
/// Whether the lineup's formation lets a hero stand there.
bool isFormationPoint(const Lineup& lineup, int slot);

/// In slot order; one that the pool lacks is left out.
std::vector<const PoolHero*> heroesOf(const Lineup& lineup, const HeroPool& pool);
int64_t powerOf(const Lineup& lineup, const HeroPool& pool);

/// Onto the free point that the hero's job likes best.
Placement addHero(Lineup& lineup, const HeroPool& pool, const PoolHero& hero);
void removeHero(Lineup& lineup, uint64_t id);
/// Changes places with whoever stands there. Nothing happens unless `to` is a point of the formation.
void moveHero(Lineup& lineup, int from, int to);
/// Replaces the heroes by the five strongest different ones that are alive.
void fillAutomatically(Lineup& lineup, const HeroPool& pool);
/// The heroes stay, and are placed anew.
void changeFormation(Lineup& lineup, const HeroPool& pool, int formationId);
/// Empties the slots of heroes that are gone or dead, and replaces an unknown formation by the first.
void dropUnavailable(Lineup& lineup, const HeroPool& pool);

}  // namespace tarn
