// The price of returning, converting or exchanging a hero, and what may be spent on it.
#pragma once

#include "data/tables/ConversionTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ProphetTables.h"

namespace tarn {

/// The level cap of nine stars, which a space-time return sets a hero back to.
inline constexpr int kLevelAfterReturn = 205;

RowRef<TAB_Return> findReturnRule(int race, int star);
RowRef<TAB_Exchange> findConversionRule(int race, int star);
RowRef<TAB_ProphetExchange> findProphetExchange(int race, int star);

bool isConversionMaterial(const TAB_Exchange& rule, int convertedHeroId, const TAB_Hero& material, int materialStar);

}  // namespace tarn
