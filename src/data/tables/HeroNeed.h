// The cell that asks for heroes as a price.
#pragma once

#include "data/Table.h"

namespace tarn {

struct HeroNeed {
    int race;
    int star;  ///< or more
    int count;

    bool accepts(int heroRace, int heroStar) const { return heroRace == race && heroStar >= star; }
};

}  // namespace tarn
