// The invasion's heroes as the healing, revival and hero popups list them: five to a row, each with its life, the
// hire mark and the dead mark.
#pragma once

#include <functional>
#include <vector>

#include "adventure/invasion/PlanewarCache.h"

namespace tarn {

class ListView;
class Widget;

/// `rowModel` holds "Panel_hero_1" to "Panel_hero_5", each with "Panel_icon" and "LoadingBar_hp". A tap, when given,
/// receives the hero's record.
void listHeroLives(ListView& list, const Widget& rowModel, const std::vector<InvasionHero>& heroes,
                   const std::function<void(const hero::Hero&)>& tap = {});

/// The stars first, then the power: how the revival and hero popups order them.
std::vector<InvasionHero> byStarsThenPower(std::vector<InvasionHero> heroes);

}  // namespace tarn
