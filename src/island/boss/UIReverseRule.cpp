// The dimension boss's story, under its name.
#include "data/tables/IslandTables.h"
#include "engine/widgets/Label.h"
#include "island/boss/BossMode.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"

namespace tarn {
namespace {

class UIReverseRule final : public Screen<route::UIReverseRule> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // The name comes through bossName and the story from the boss's table row, both by the
        // same bossindex, so they speak of one boss. Both are set once, when the screen is
        // created.
        widget<Label>("Text_title").setText(bossName(args().bossindex));
        const auto row = g_tab<TAB_BossLevel>(args().bossindex);
        widget<Label>("Text_des").setText(row->s_Des);
    }
};

const RegisterScreen<UIReverseRule> registration;

}  // namespace
}  // namespace tarn
