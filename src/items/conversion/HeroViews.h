// How the conversion building weighs and shows the player's heroes: the values its rules take, a hero's figure at a
// star, and its race's badge.
#pragma once

#include <string>
#include <vector>

#include "items/rules/ConversionPicks.h"

namespace hero {
class Hero;
}

namespace tarn {

class Node;

/// Of a hero that the player owns; a hero whose kind has no row is nobody's choice and is left out.
std::vector<ConversionHero> ownedConversionHeroes();
/// The race of a hero's kind, 0 for a kind without a row.
int raceOf(int configid);

/// The figure of a kind at a star, standing in the middle of the panel's foot, in place of the one before.
void showHeroFigure(Node& panel, int configid, int star);
void clearHeroFigure(Node& panel);

/// The sheet frame of a race's badge, "common_33.png" for race 1; empty for none.
std::string raceBadgeOf(int race);

}  // namespace tarn
