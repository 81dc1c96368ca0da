// The mini-game's rewards for each number of creatures found, the most first.
#include "data/rules/Drops.h"
#include "data/tables/GuildTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {

/// Every row of rewards, the most creatures first.
class UIGuildGameReward final : public Screen<route::UIGuildGameReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        auto& list = widget<ListView>("ListView_all_reward");
        Widget& model = widget("Panel_reward_item");
        model.setVisible(false);
        const auto rows = g_tabSrc<TAB_GuildZappetReward>();
        for (auto row = rows.end(); row != rows.begin();) {
            --row;
            Widget& line = list.addClone(model);
            line.get<Label>("Text_cengshu").setText(fmt::format("x{}", row->id));
            showItemRow(line.get("ListView_reward"), g_getRewardByDropId(row->Reward),
                        {.centered = false, .tooltips = true});
        }
    }
};

const RegisterScreen<UIGuildGameReward> registration;
}  // namespace
}  // namespace tarn
