// Where the city's buildings and side buttons lead, and what their red dots ask.
#pragma once

#include <optional>

#include "data/tables/UnlockTables.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

/// The support building stands only once the player has a companion.
bool isBuilt(const TAB_OpenShow& building);

/// Nothing for a door that never has one. The offset is the caller's to set.
std::optional<RedDot> redDotOf(const TAB_OpenShow& door);

/// Opens the door's screen, or the battle that is running behind it, or says why not.
void enterDoor(const TAB_OpenShow& door);

}  // namespace tarn
