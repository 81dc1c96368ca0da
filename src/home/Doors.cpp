/*
 * Compares the player's level with a row's opening level, and words the refusal from one text for
 * both label and toast.
 */
#include "home/Doors.h"

#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "screens/Toasts.h"

namespace tarn {
namespace {
constexpr TextId kOpensAtLevel{7};
}

bool isUnlocked(const TAB_OpenShow& door) {
    return g_player.lv >= door.level();
}

std::string unlockText(const TAB_OpenShow& door) {
    return formatText(g_getStrById(kOpensAtLevel), door.level());
}

// Shows the toast itself; isUnlocked asks silently.
bool checkUnlocked(const TAB_OpenShow& door) {
    if (isUnlocked(door)) return true;
    g_showTipsById(kOpensAtLevel, {door.level()});
    return false;
}

}  // namespace tarn
