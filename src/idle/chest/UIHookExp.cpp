// Shows for a moment what a minute pays at the stage just won, and at the next.
#include "cache/PlayerRecord.h"
#include "data/tables/CampaignTables.h"
#include "engine/widgets/Label.h"
#include "idle/chest/IdleChest.h"
#include "screens/Screen.h"
#include "screens/routes/idle.h"

namespace tarn {
namespace {
constexpr float kShownSeconds = 1.5f;

class UIHookExp final : public Screen<route::UIHookExp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget<Label>("Text_title").setText(g_tab<TAB_Level>(g_player.levelid)->s_Name);
        drawIdleRates(root(), "Text_drop_", g_player.levelid);
        drawIdleRates(root(), "Text_drop_next_", g_player.levelid + 1);
        after(kShownSeconds, [this] { close(); });
    }
};

const RegisterScreen<UIHookExp> registration;
}  // namespace
}  // namespace tarn
