/*
 * Funnels the ways into a battle through openBattle, which opens at most one screen per fight
 * type. Whether a battle is running is asked of FightCache, and whether it is being watched of the
 * dialog manager, so closing a screen here leaves the battle's entry alone.
 */
#include "battle/Battles.h"

#include "battle/FightCache.h"
#include "battle/modes/ChapterMode.h"
#include "battle/modes/DefenceMode.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "widgets/Doors.h"

namespace tarn {

void openBattle(route::LineArgs args) {
    // The mode must be filled in first, since its type decides which open screen counts as the
    // same one.
    if (!args.mode) args.mode = std::make_shared<ChapterMode>();
    if (!isBattleScreenOpen(args.mode->type())) g_openDlgWithNameMore(route::UILine, args, Layer::_view);
}

void openChapterBattle() {
    openBattle({});
}

void playBattle(std::shared_ptr<BattleMode> mode, BattleOutcome outcome, std::function<void()> onReturn) {
    // The battle is registered before the screen opens, so that the screen can find it running.
    // The mode is copied here and moved only in the next line.
    FightCache::begin(mode, std::move(outcome));
    openBattle({.mode = std::move(mode), .onReturn = std::move(onReturn)});
}

void openLineupEditor(int lineupType, std::function<void()> onReturn) {
    openBattle({.mode = std::make_shared<DefenceMode>(lineupType), .onReturn = std::move(onReturn)});
}

bool isBattleRunning(FightType type) {
    return FightCache::battleData(type) != nullptr;
}

bool resumeBattle(FightType type) {
    const BattlePtr battle = FightCache::battleData(type);
    if (battle) openBattle({.mode = battle->mode});
    // True also when the screen was already open and nothing new was opened.
    return battle != nullptr;
}

bool isBattleScreenOpen(FightType type) {
    return static_cast<bool>(g_manager().findMore(route::UILine, static_cast<int>(type)));
}

void closeBattleScreen(FightType type) {
    g_closeMoreDlgWithName(route::UILine, static_cast<int>(type));
}

bool isBattleScreen(const UIBase& screen, FightType type) {
    return screen.className() == std::string_view(route::UILine) && screen.moreUIType == static_cast<int>(type);
}

void closeBattleScreens(std::optional<FightType> except) {
    // Without `except` the predicate is false for any screen, so all battle screens close.
    closeBattleScreens([except](const UIBase& screen) { return except && isBattleScreen(screen, *except); });
}

void closeBattleScreens(const std::function<bool(const UIBase&)>& keeps) {
    for (UIBase* screen : g_manager().screens()) {
        if (screen->className() == std::string_view(route::UILine) && !keeps(*screen)) screen->removeFromParent();
    }
}

// A tab of the home bar closes the battle screens by the rule above, not as one of the screens around its own.
const StaysOnEveryTab battleScreens{route::UILine};

}  // namespace tarn
