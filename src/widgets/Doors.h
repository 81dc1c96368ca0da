// The buttons of the home bar and the city are doors: rows of TAB_OpenShow, each of which leads to the screen that its
// row names and opens at a player level. The feature behind a door registers what its door does beyond opening that
// screen, and its red dot, beside its screens:
//     const RegisterDoor door{route::UITower, {.dot = {{PlayerCache::reddotTowerMain}},
//                                              .admits = [] { return !resumeBattle(FightType::Tower); }}};
// A door that no feature registers has no red dot and opens its screen by name: while that screen is not built, the
// opening is logged and nothing opens.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>

#include "data/tables/UnlockTables.h"
#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

struct Door {
    /// Its offset is the caller's to set.
    std::optional<RedDot> dot;
    /// Asked on a tap before the screen opens: false when the feature has answered the tap itself, by resuming its
    /// battle or by saying why not. Without one the screen opens.
    std::function<bool()> admits;
    /// Whether the door is there at all; without one it always is.
    std::function<bool()> stands;
};

struct RegisterDoor {
    RegisterDoor(const RouteName& screen, Door door, std::source_location where = std::source_location::current());
};

bool isUnlocked(const TAB_OpenShow& row);
/// "Opens at level 15".
std::string unlockText(const TAB_OpenShow& row);
/// Whether it is unlocked; if not, a toast says when it will be.
bool checkUnlocked(const TAB_OpenShow& row);

/// See `Door::stands`.
bool isBuilt(const TAB_OpenShow& row);
/// Nothing for a door that never has one.
std::optional<RedDot> redDotOf(const TAB_OpenShow& row);
/// Opens the row's screen on the view layer, unless the door is locked or its feature answers the tap.
void enterDoor(const TAB_OpenShow& row);

/// The sum on the home bar's city button: whether a building that the player's level has opened shows its red dot.
bool reddotMainCity();

}  // namespace tarn
