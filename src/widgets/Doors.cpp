/*
 * Connects the rows of TAB_OpenShow with what features have registered for them, and answers the
 * questions of the home bar and the city. RegisterDoor and StaysOnEveryTab fill two containers;
 * doorOf then looks a row up by s_UiName, and each function supplies a default where no door or
 * callback is registered. A tap runs through enterDoor, which checks the level, and then openDoor,
 * which does not.
 */
#include "widgets/Doors.h"

#include <map>
#include <set>

#include "base/Registrations.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/UIBase.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr TextId kOpensAtLevel{7};

// A static inside a function is built on first use, so registration objects in other source files
// may run their constructors in whatever order. The set holds views, so the screens' names must
// outlive it.
std::set<std::string_view, std::less<>>& staysOnEveryTab() {
    static std::set<std::string_view, std::less<>> screens;
    return screens;
}

std::map<std::string_view, Door>& registeredDoors() {
    static std::map<std::string_view, Door> doors;
    return doors;
}

// Null for a row that no feature registered. The pointer stays good when further doors are
// registered, since a std::map does not move its elements.
const Door* doorOf(const TAB_OpenShow& row) {
    const auto found = registeredDoors().find(row.s_UiName);
    return found == registeredDoors().end() ? nullptr : &found->second;
}
}  // namespace

RegisterDoor::RegisterDoor(const RouteName& screen, Door door, std::source_location where) {
    // Claimed before the insertion, because insert_or_assign by itself would silently replace a
    // door of the same name.
    claimName("door", screen, where);
    registeredDoors().insert_or_assign(screen, std::move(door));
}

StaysOnEveryTab::StaysOnEveryTab(const RouteName& screen, std::source_location where) {
    claimName("screen that stays on every tab", screen, where);
    staysOnEveryTab().insert(screen);
}

bool staysOnEveryTab(const UIBase& screen) {
    return staysOnEveryTab().contains(screen.className());
}

bool isUnlocked(const TAB_OpenShow& row) {
    // The level itself counts: a door of level 15 opens at 15, not 16.
    return g_player.lv >= row.level();
}

std::string unlockText(const TAB_OpenShow& row) {
    return formatText(g_getStrById(kOpensAtLevel), row.level());
}

bool checkUnlocked(const TAB_OpenShow& row) {
    if (isUnlocked(row)) return true;
    g_showTipsById(kOpensAtLevel, {row.level()});
    return false;
}

bool isBuilt(const TAB_OpenShow& row) {
    const Door* door = doorOf(row);
    // Only a registered `stands` that returns false hides a door.
    return !door || !door->stands || door->stands();
}

std::optional<RedDot> redDotOf(const TAB_OpenShow& row) {
    const Door* door = doorOf(row);
    return door ? door->dot : std::nullopt;
}

void enterDoor(const TAB_OpenShow& row) {
    if (!checkUnlocked(row)) return;
    openDoor(row);
}

void openDoor(const TAB_OpenShow& row) {
    const Door* door = doorOf(row);
    // Asked before the sound and the opening, so a tap that the feature answers itself plays no
    // click here.
    if (door && door->admits && !door->admits()) return;
    if (row.Type == ButtonPlace::Building) AudioUtils::playEffect("click");
    if (door && door->open) return door->open();
    openScreenNamed(row.s_UiName, Layer::_view);
}

std::string_view doorScreen(const TAB_OpenShow& row) {
    const Door* door = doorOf(row);
    return door && door->opens ? door->opens().className() : std::string_view(row.s_UiName);
}

std::vector<std::string> doorScreens(std::initializer_list<ButtonPlace> places) {
    std::vector<std::string> screens;
    for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
        if (std::ranges::find(places, row.Type) == places.end() || !isUnlocked(row) || !isBuilt(row)) continue;
        // Copied into a string, so the result does not depend on the storage behind the view.
        screens.emplace_back(doorScreen(row));
    }
    return screens;
}

bool isInFront(const TAB_OpenShow& row) {
    const Door* door = doorOf(row);
    return door && door->inFront && door->inFront();
}

bool doorKeeps(const TAB_OpenShow& row, const UIBase& screen) {
    const Door* door = doorOf(row);
    return door && door->keeps && door->keeps(screen);
}

bool staysBeside(const TAB_OpenShow& row, const UIBase& screen) {
    const std::string_view className = screen.className();
    // The row's own name is compared first, so a door that no feature registered still keeps its
    // screen open.
    return className == row.s_UiName || staysOnEveryTab().contains(className) || doorKeeps(row, screen);
}

// Asks each dot as the city asks it, so that a dot that a click dismisses is dismissed here too.
bool reddotMainCity() {
    return std::ranges::any_of(g_tabSrc<TAB_OpenShow>(), [](const TAB_OpenShow& row) {
        // The lock is tested before the dot is asked, so a building that is still locked cannot
        // light the button.
        if (row.Type != ButtonPlace::Building || !isUnlocked(row)) return false;
        const std::optional<RedDot> dot = redDotOf(row);
        if (!dot || !dot->predicate) return false;
        // The query names the city as its root and the row's button as its widget. any_of stops at
        // the first dot that shows, so the predicates after it are not called.
        const RedDotQuery query{.pushType = dot->pushType,
                                .arg = dot->arg,
                                .root = route::UICity,
                                .widgetName = row.s_BtnName,
                                .clickarg = dot->clickarg};
        return dot->predicate(query).shown;
    });
}

}  // namespace tarn
