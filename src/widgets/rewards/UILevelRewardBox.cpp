// The first-clear reward and the idle yield of the stage that the player has reached.
#include "cache/PlayerRecord.h"
#include "data/rules/Drops.h"
#include "data/tables/CampaignTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/widgets.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {

class UILevelRewardBox final : public Screen<route::UILevelRewardBox> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // A levelid of 0 counts as stage 1, so the box has something to show before any stage is
        // reached. The stage and its chapter must both have rows, since their fields are read
        // straight away.
        const auto stage = g_tab<TAB_Level>(std::max<int64_t>(g_player.levelid, 1));
        widget<Label>("Text_name").setText(g_tab<TAB_Chapter>(stage->ChapterId)->s_Name);
        const Widget& model = widget("Panel_goods");
        drawDrop(widget<ListView>("ListView_reward_1"), model, stage->FirstClearReward);
        drawDrop(widget<ListView>("ListView_reward_2"), model, stage->HangUpReward);
    }

    // Appends one clone of the model for each goods of the drop, in the drop's order. It does not
    // clear the list first, so a second call on the same list would add to the first one's cells.
    // An empty drop adds nothing.
    static void drawDrop(ListView& list, const Widget& model, int dropId) {
        for (const ItemCount& goods : g_getRewardByDropId(dropId)) {
            Widget& cell = list.addClone(model);
            showIcon(cell, {.configid = goods.id, .star = iconOf(goods).star});
            g_setTipsFunc(cell, goods.id);
            cell.get<Label>("Text_num").setText(goods.count);
        }
    }
};

const RegisterScreen<UILevelRewardBox> registration;
}  // namespace
}  // namespace tarn
