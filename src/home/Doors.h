// The buttons of the home bar and the city are rows of TAB_OpenShow, each of which opens at a player level.
#pragma once

#include <string>

#include "data/tables/UnlockTables.h"

namespace tarn {

bool isUnlocked(const TAB_OpenShow& door);
/// "Opens at level 15".
std::string unlockText(const TAB_OpenShow& door);
/// Whether it is unlocked; if not, a toast says when it will be.
bool checkUnlocked(const TAB_OpenShow& door);

}  // namespace tarn
