// The buttons of the home bar and the city are doors: rows of TAB_OpenShow, each of which leads to the screen that its
// row names and opens at a player level. The feature behind a door registers what its door does beyond opening that
// screen, and its red dot, beside its screens:
//     const RegisterDoor door{route::UITower, {.dot = {{[] { return kTowerRedDot(); }}},
//                                              .admits = [] { return !resumeBattle(FightType::Tower); }}};
//     const RegisterDoor bag{route::UIBag, {.open = [] { g_openDlgWithName(route::UIBag, {2}, Layer::_view); }}};
// A door that no feature registers has no red dot and opens its screen by name: while that screen is not built, the
// opening is logged and nothing opens.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "data/tables/UnlockTables.h"
#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

class UIBase;

struct Door {
    /// Its offset is the caller's to set.
    std::optional<RedDot> dot;
    /// Asked on a tap before the screen opens: false when the feature has answered the tap itself, by resuming its
    /// battle or by saying why not. Without one the screen opens.
    std::function<bool()> admits;
    /// Whether the door is there at all; without one it always is.
    std::function<bool()> stands;
    /// Opens what the door leads to on the view layer, once it has admitted the tap, in place of its screen by name
    /// with no arguments: the screen on one of its pages, or another screen for this player (the guild's creation for
    /// one who has no guild).
    std::function<void()> open;
    /// The screen that `open` opens for this player, where it is not the row's own: what a screen that stands beside
    /// the door has warmed for the tap.
    std::function<const RouteName&()> opens;

    // What a tab of the home bar asks besides, as it closes every other screen and opens the door's.
    /// Whether what the door leads to is in front already (its battle's screen), so that the tab opens nothing and
    /// leaves the chat button as it is.
    std::function<bool()> inFront;
    /// The screens that stay open beside the door's own (the idle line's HUD, and its battle).
    std::function<bool(const UIBase& screen)> keeps;
};

struct RegisterDoor {
    RegisterDoor(const RouteName& screen, Door door, std::source_location where = std::source_location::current());
};

/// A screen that every tab of the home bar leaves open: a part of the frame, the tutorial's mask, the battle screens
/// (which a tab closes by their own rule). Its owner declares it beside the screen:
///     const StaysOnEveryTab staying{route::UIMainHomeTitle};
struct StaysOnEveryTab {
    explicit StaysOnEveryTab(const RouteName& screen, std::source_location where = std::source_location::current());
};

/// Whether the screen is one that every tab leaves open.
bool staysOnEveryTab(const UIBase& screen);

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
/// The same, for a door whose lock has been checked: what its feature admits, opened as its feature opens it.
void openDoor(const TAB_OpenShow& row);

/// The screen that the door opens for this player: its row's, or the one its feature opens in its place.
std::string_view doorScreen(const TAB_OpenShow& row);
/// The screens that the doors in those places open, of those that the player's level has opened and that stand, in the
/// table's order.
std::vector<std::string> doorScreens(std::initializer_list<ButtonPlace> places);

/// See `Door::inFront`.
bool isInFront(const TAB_OpenShow& row);
/// See `Door::keeps`.
bool doorKeeps(const TAB_OpenShow& row, const UIBase& screen);
/// Whether a tab of the home bar that leads through `row` leaves `screen` open: the row's own screen, one that stays on
/// every tab, or one that the door keeps.
bool staysBeside(const TAB_OpenShow& row, const UIBase& screen);

/// The sum on the home bar's city button: whether a building that the player's level has opened shows its red dot.
bool reddotMainCity();

}  // namespace tarn
