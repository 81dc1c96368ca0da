#include "login/HomeFrame.h"

#include "base/Error.h"
#include "cache/PlayerCache.h"
#include "data/tables/UnlockTables.h"
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr int kChatSource = 74;
constexpr int kAboveTheCity = 999;
}  // namespace

void openHomeFrame() {
    // Each on its own, so that one broken screen does not strand the player on the login screen.
    guarded([] { g_openDlgWithName(route::UICityActivity, {}, {Layer::_view, kAboveTheCity}); });
    guarded([] { g_openDlgWithName(route::UIMainHomeTitle, {}, Layer::_ui); });
    guarded([] { g_openDlgWithName(route::UIMainHome, {}, Layer::_ui); });
    guarded([] { g_openDlgWithName(route::UICity, {}, Layer::_view); });
    guarded([] {
        const Handle<UIBase> chat = g_openDlgWithName(route::UIMainHomeChat, {}, Layer::_border);
        if (chat) chat->setVisible(g_player.lv >= g_tab<TAB_Source>(kChatSource)->NeedPlayerLv);
    });
}

}  // namespace tarn
