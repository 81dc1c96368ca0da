// Making heroes, and what follows from how they stand: skills, attributes and power.
#pragma once

#include <vector>

#include "localserver/role/Role.h"
#include "proto/lineup.pb.h"
#include "simulator/HeroStats.h"

namespace tarn::server {

/// At level 1 and its initial star. The handbook learns of it.
hero::Hero& addHero(Role& role, int configId);

/// Brings the skills, attributes and power of the heroes edited in this request up to date, and the player's power.
/// That happens by itself at the end of every request; call it to read them sooner.
void refreshChangedHeroes(Role& role);
/// The same for all heroes, after a change in a bonus that they share.
void refreshHeroes(Role& role);

/// The saved lineup of a mode, or the main one when the mode has none.
lineup::Lineup lineupOf(Role& role, lineup::LINEUPTYPE type = lineup::LEVEL);
/// In the order of their cells.
std::vector<const hero::Hero*> heroesOf(const Role& role, const lineup::Lineup& lineup);
/// Replaces the saved lineup of its type.
void saveLineup(Role& role, const lineup::Lineup& lineup);
/// Takes a hero away for good: its gear goes back to the bag and its cells of the lineups are left empty.
void removeHero(Role& role, uint64_t heroId);
/// Makes the five strongest heroes the main lineup.
void lineUpStrongest(Role& role);

}  // namespace tarn::server
