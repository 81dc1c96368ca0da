/*
 * Announces a level that differs from last_lv. Listeners refresh their gates before the popup
 * opens, and levelUpShown goes out last, after the level is acknowledged.
 */
#include "widgets/LevelUpCheck.h"

#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/routes/idle.h"
#include "screens/routes/login.h"
#include "widgets/HomeSignals.h"

namespace tarn {

void g_checkLevelUp() {
    // Returns without acknowledging, so a later call can still announce the level.
    if (isScreenOpen(route::UILogin)) return;
    if (g_player.lv == g_player.last_lv) return Tutorial::current().g_checkHaveLevelLearn();

    HomeSignals::current().levelChanged.emit();
    if (const Handle<UIBase> popup = g_openDlgWithName(route::UILevelUp, {}, Layer::_tips)) popup->startUp();
    PlayerCache::acknowledgeLevel();
    HomeSignals::current().levelUpShown.emit();
}

}  // namespace tarn
