// What a hero's level, star and break level alone make of it.
#pragma once

#include "data/rules/Totals.h"
#include "proto/hero.pb.h"

namespace tarn::sim {

/// Sets the level, and the star and break level that it takes to get there.
void raiseHero(hero::Hero& hero, int level);
/// A slot is open unless a break level that the hero has yet to reach opens it.
void refreshSkills(hero::Hero& hero);
/// Without equipment or any other bonus.
AttributeTotals grownAttributes(const hero::Hero& record);
/// Sets its power too.
void setAttributes(hero::Hero& hero, const AttributeTotals& totals);

}  // namespace tarn::sim
