#include "home/frame/TabSwitch.h"

#include <algorithm>

#include "battle/Battles.h"
#include "cache/GuildCache.h"
#include "net/NetWorkManager.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/framework.h"
#include "screens/routes/guild.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/items.h"
#include "widgets/Jumps.h"

namespace tarn {
namespace {
constexpr int kChatSource = 74;
constexpr int kBagPage = 2;

bool leadsTo(const TAB_OpenShow& tab, std::string_view className) {
    return tab.s_UiName == className;
}

bool staysOpen(std::string_view className, const TAB_OpenShow& tab) {
    const std::initializer_list<std::string_view> always{route::UICityActivity, route::UIMainHomeTitle,
                                                         route::UIGuildTask,    route::UIMainHome,
                                                         route::UIMainHomeChat, route::UILine};
    return std::ranges::count(always, className) > 0 || leadsTo(tab, className) ||
           (leadsTo(tab, route::UIHook) && className == std::string_view(route::UIHookFunction));
}

void closeOtherScreens(const TAB_OpenShow& tab) {
    closeBattleScreens(leadsTo(tab, route::UIHook) ? std::optional(FightType::Chapter) : std::nullopt);
    for (const UIBase* screen : g_manager().screens()) {
        const std::string_view className = screen->className();
        if (!staysOpen(className, tab) && findScreenNamed(className)) closeScreenNamed(className);
    }
}

void openGuild() {
    if (!GuildCache::myGuild().joined()) {
        g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
        return;
    }
    NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
    g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
}
}  // namespace

void switchToTab(const TAB_OpenShow& tab) {
    g_openDlgWithName(route::UIMainHomeTitle);
    closeOtherScreens(tab);

    if (leadsTo(tab, route::UIHook) && isBattleRunning(FightType::Chapter)) {
        if (isBattleScreenOpen(FightType::Chapter)) return;
        resumeBattle(FightType::Chapter);
    } else if (leadsTo(tab, route::UIBag)) {
        g_openDlgWithName(route::UIBag, {.selectPage = kBagPage}, Layer::_view);
    } else if (leadsTo(tab, route::UIGuildHall)) {
        openGuild();
    } else {
        openScreenNamed(tab.s_UiName, Layer::_view);
    }
    applyChatGate();
}

void applyChatGate() {
    if (const Handle<UIBase> chat = findScreen(route::UIMainHomeChat)) {
        chat->setVisible(!lacksLevelFor(*g_tab<TAB_Source>(kChatSource)));
    }
}

}  // namespace tarn
