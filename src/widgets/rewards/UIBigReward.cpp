// A long list of rewards with their names, five to a row.
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr int kTitleEffect = 1074;
constexpr size_t kColumns = 5;
constexpr TextId kConfirm{73};

class UIBigReward final : public Screen<route::UIBigReward> {
    void onInit() override {
        createNode("ccs/UIActivityGet.xml");
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        g_playUIeffect(kTitleEffect, {.loop = Loop::Once, .isRemove = false}).centerIn(widget("Panel_title"));
        widget<ListView>("ListView_sprite").removeAllItems();
        // A frame's batch is as large as a row, so rows come whole: 12 rewards are filled as 5, 5
        // and 2.
        g_createListViewItem(widget<ListView>("ListView_sprite"),
                             {.model = widget("Panel_goods"),
                              .count = args().rewards.size(),
                              .fill = [this](Widget& cell, size_t index) { fillCell(cell, args().rewards[index]); },
                              .columns = kColumns,
                              .cellsPerFrame = kColumns,
                              .entrance = CellEntrance::None});
    }

    // The icon is drawn before the item's row is looked up. A reward without a row in TAB_Item
    // ends there: its cell gets no tips and keeps the texts that it was cloned with from
    // "Panel_goods".
    static void fillCell(Widget& cell, const ItemCount& goods) {
        showIcon(cell.get("Panel_item"), {.configid = goods.id, .star = iconOf(goods).star});
        const auto item = g_tab<TAB_Item>(goods.id);
        if (!item) return;
        g_setTipsFunc(cell, goods.id, {.isInstance = true});
        Label& name = cell.get<Label>("Text_name");
        name.setText(item->s_Name);
        name.setTextColor(g_getColor(itemColorId(item->Quality)));
        // The count is written only for items whose Stack is not 1. For the others "Text_num"
        // stays as the model has it, so the model's own text is what shows there.
        if (item->Stack != 1) g_setString(cell.get<Label>("Text_num"), goods.count);
    }
};

const RegisterScreen<UIBigReward> registration;
}  // namespace
}  // namespace tarn
