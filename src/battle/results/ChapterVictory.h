// What a chapter stage adds to the victory screen.
#pragma once

#include "screens/routes/battle.h"

namespace tarn {

/// For the stage that the player has just cleared: the way to the next extra reward in place of the description, and
/// afterwards the idle rates and, in a new area, the map.
route::BattleResultArgs asChapterVictory(route::BattleResultArgs result);

}  // namespace tarn
