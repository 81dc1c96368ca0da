// The player's heroes as the institute weighs them.
#pragma once

#include <vector>

#include "home/research/rules/InstitutePicks.h"

namespace hero {
class Hero;
}

namespace tarn {

InstituteHero instituteHero(const hero::Hero& hero);
/// In the order of the hero list.
std::vector<InstituteHero> ownedHeroes();
/// What the institute never takes on its own: a hero of any saved lineup, or of the resonance tower.
bool isHeldForPicks(const InstituteHero& hero);

}  // namespace tarn
