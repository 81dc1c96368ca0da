// What the chest or a fast battle has given. A level gained by it is announced when this closes.
#include "cache/PlayerRecord.h"
#include "data/rules/Items.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/idle.h"
#include "screens/text/Amounts.h"
#include "widgets/ItemTips.h"
#include "widgets/LevelUpCheck.h"
#include "widgets/icons/GoodsGrid.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr int kShineEffect = 6;
constexpr size_t kColumns = 4;

class UIHangUp final : public Screen<route::UIHangUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // The caller passes the time in seconds; the same popup serves the chest, with its accrued
        // time, and the fast battle, with its fixed one.
        widget<Label>("Text_hangup_time").setText(g_getLeaveTimeH(args().seconds));
        g_playUIeffect(kShineEffect, {.animation = "animation_1", .loop = Loop::Once, .isRemove = false})
            .centerIn(widget("Panel_hangup_effect"));
        drawPlayer();
        drawRewards();
    }

    void onExit() override { g_checkLevelUp(); }

    void drawPlayer() {
        g_setPlayerIcon(widget<Image>("Image_head"), g_player.configid, g_player.head_frame);
        widget<Label>("Text_my_lv").setText(fmt::format("Lv {}", g_player.lv));
        const auto level = g_tab<TAB_RoleExp>(g_player.lv);
        // Zero stands for two cases, a level without a row and a row that asks for no experience.
        // Both are drawn as the top level, with a full bar and "MAX", and percentOf is not called
        // with a zero divisor. With 50 of 200 the label reads "50/200".
        const int64_t needed = level ? level->Exp : 0;
        widget<ProgressBar>("LoadingBar_exp").setPercent(needed > 0 ? percentOf(g_player.exp, needed) : 100);
        widget<Label>("Text_exp_num").setText(needed > 0 ? fmt::format("{}/{}", g_player.exp, needed) : "MAX");
    }

    void drawRewards() {
        std::vector<IconSpec> goods = iconsOf(args().rewards);
        // Rewards without an item row go before the cells are counted, because `fill` reads the
        // name from that row without testing it.
        std::erase_if(goods, [](const IconSpec& entry) { return !g_tab<TAB_Item>(entry.configid); });
        // `goods` is captured by copy, so the cells can still be filled after this method has
        // returned.
        const auto fill = [goods](Widget& cell, size_t index) {
            showIcon(cell.get("Panel_item"), goods[index]);
            cell.get<Label>("Text_name").setText(g_tab<TAB_Item>(goods[index].configid)->s_Name);
            g_showItemTips(cell, {goods[index].configid});
        };
        auto& list = widget<ListView>("ListView_reward");
        list.removeAllItems();
        g_createListViewItem(
            list, {.model = widget("Panel_goods"), .count = goods.size(), .fill = fill, .columns = kColumns});

        // With four columns, nine or more goods need at least three rows and jump to the end after
        // half a second. Five to eight make two rows, which move halfway at 0.2 seconds and to the
        // end at 0.4. Up to four fit in one row and don't scroll.
        if (goods.size() > 2 * kColumns) {
            after(0.5f, [&list] { list.scrollToEnd(); });
        } else if (goods.size() > kColumns) {
            after(0.2f, [&list] { list.scrollToPercent(50); });
            after(0.4f, [&list] { list.scrollToEnd(); });
        }
        // Looks at the filtered list, so the sound belongs to an entry that is shown. Two player
        // experience entries would play it twice.
        for (const IconSpec& entry : goods) {
            if (entry.configid == itemId::kPlayerExp) AudioUtils::playEffect("ui_getgoodsmall");
        }
    }
};

const RegisterScreen<UIHangUp> registration;
}  // namespace
}  // namespace tarn
