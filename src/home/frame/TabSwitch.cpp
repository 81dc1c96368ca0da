/*
 * Switches tabs in a fixed order: the title bar is opened, screens that may not stay are closed,
 * the tab's door is opened, and the chat button is shown or hidden by level.
 */
#include "home/frame/TabSwitch.h"

#include "battle/Battles.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "widgets/Doors.h"
#include "widgets/Jumps.h"

namespace tarn {
namespace {
constexpr int kChatSource = 74;

void closeOtherScreens(const TAB_OpenShow& tab) {
    closeBattleScreens([&tab](const UIBase& screen) { return doorKeeps(tab, screen); });
    for (const UIBase* screen : g_manager().screens()) {
        const std::string_view className = screen->className();
        // A name that no longer finds an open screen is skipped.
        if (!staysBeside(tab, *screen) && findScreenNamed(className)) closeScreenNamed(className);
    }
}
}  // namespace

void switchToTab(const TAB_OpenShow& tab) {
    g_openDlgWithName(route::UIMainHomeTitle);
    closeOtherScreens(tab);
    // A tab already in front still has the other screens closed, but its door is not opened again.
    if (isInFront(tab)) return;
    openDoor(tab);
    applyChatGate();
}

void applyChatGate() {
    // Does nothing while the chat button's screen is not open.
    if (const Handle<UIBase> chat = findScreen(route::UIMainHomeChat)) {
        chat->setVisible(!lacksLevelFor(*g_tab<TAB_Source>(kChatSource)));
    }
}

}  // namespace tarn
