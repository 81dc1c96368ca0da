// A fast battle: two hours of idle rewards at once, free once a day and for diamonds after that.
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Campaign.h"
#include "data/rules/Items.h"
#include "data/rules/PlayerLevels.h"
#include "data/tables/PlayerTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "idle/IdleRedDots.h"
#include "net/NetWorkManager.h"
#include "proto/chapter.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/idle.h"
#include "screens/text/RichText.h"
#include "widgets/Rewards.h"
#include "widgets/icons/GoodsGrid.h"

namespace tarn {
namespace {
constexpr RuleId kFastBattleRules{11};
constexpr TextId kExplanation{142};
constexpr TextId kCardPrivilege{143};
constexpr TextId kNotAvailable{161};
constexpr TextId kNoneLeft{1731};
constexpr TextId kRiskWouldOverflow{1839};
constexpr TextId kFastBattle{3451};
constexpr int kCardRow = 1;

bool isFree() {
    // The counter holds the free battles used, so zero means one is still open.
    return g_player.fast_free_count == 0;
}

/// Only a stage that borrows the preview of an earlier one warns, and by that one's income.
bool wouldOverflowRisk() {
    // Goes back to the nearest stage with a drop list of its own. If stages 12 and 11 have none
    // and 10 has one, the player at 12 is judged by stage 10's income. If 12 has its own list, the
    // loop ends there at once with false, and so does a gap in the table.
    for (int64_t id = g_player.levelid; id >= 0; --id) {
        const auto stage = g_tab<TAB_Level>(id);
        if (!stage) break;
        if (stage->u_ShowDrop.empty()) continue;
        return id != g_player.levelid &&
               fastBattleOverflowsRisk(static_cast<int>(g_player.lv), g_player.risk, stage->HangUpReward);
    }
    return false;
}

class UIFastFighting final : public Screen<route::UIFastFighting> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_question",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kFastBattleRules}); });
        addTouchEventListenerWithType("Text_vip_activated", [] { g_showTipsById(kNotAvailable); });
        Widget& start =
            addTouchEventListenerWithType("Button_fast_fight", [this] { requestFastBattle(); }, {.text = kFastBattle});
        // Greyed only here, on opening. drawPrice leaves the button alone, so requestFastBattle
        // checks the count again for itself.
        if (g_player.fast_count <= 0) g_gray(start);
        addReddot(start, {.predicate = reddotFastfree, .offset = {-10, -6}});
        showReddot();

        drawExplanation();
        redrawOn<PlayerCache>(&UIFastFighting::drawPrice);
        fillGoodsGrid(widget<ListView>("ListView_goods"), widget("Panel_goods"),
                      iconsOf(shownDrops(static_cast<int>(g_player.levelid))));
    }

    void drawExplanation() {
        constexpr std::string_view kColon = "：";
        std::string_view privilege = g_tab<TAB_Vip>(kCardRow)->s_Description;
        // `find` counts bytes, and the full-width colon takes three in UTF-8, so its whole size is
        // added: a colon at byte 6 removes 9 bytes. A description without the colon is shown
        // whole.
        if (const size_t colon = privilege.find(kColon); colon != privilege.npos)
            privilege.remove_prefix(colon + kColon.size());
        g_createRichLabelByCopy(widget<Label>("Text_des1"), g_getStrById(kExplanation));
        // The privilege text and the hours fill the template. The division is between whole
        // numbers, so 120 minutes read as 2.
        g_createRichLabelByCopy(widget<Label>("Text_card_des"),
                                formatText(g_getStrById(kCardPrivilege), privilege, kFastBattleMinutes / 60),
                                {.wrap = true});
    }

    void drawPrice() {
        // A negative count is shown as 0, in line with the `<= 0` tests elsewhere in this class.
        widget<Label>("Text_today_fight_num").setText(std::max<int64_t>(g_player.fast_count, 0));
        // The free label and the price panel exclude each other, so exactly one of the two is
        // visible.
        widget("Text_today_fight_free").setVisible(isFree());
        widget("Panel_money").setVisible(!isFree());
        widget<Image>("Image_money").setPicture(itemIconPath(*g_tab<TAB_Item>(itemId::kDiamond)));
        widget<Label>("Text_cost_num").setText(g_player.fast_cost);
    }

    void requestFastBattle() {
        // The order matters: attempts first, then price, then the overflow question, so nobody is
        // asked to confirm a battle they can't pay for. A free battle skips the price check.
        if (g_player.fast_count <= 0) return g_showTipsById(kNoneLeft);
        if (!isFree() && g_player.fast_cost > ItemCache::getItemCount(itemId::kDiamond))
            return g_showItemNotEnough(itemId::kDiamond);
        // Captures nothing from the dialog, so the confirmation can keep it as `onOk` and run it
        // later, even when this dialog has been closed.
        const auto start = [] {
            // Diamonds: a second tap before the reply would pay twice.
            // The dots follow the player record that the reply changes.
            sendOnce(msg::MSGID_CHAPTER_FAST_REQ, [](const chapter::MSG_CHAPTER_FAST_RESP& reply) {
                // UIHangUp expects seconds, hence the factor of 60. A failed reply opens no popup.
                if (succeeded(reply))
                    g_openDlgWithName(route::UIHangUp, {toRewards(reply.award()), kFastBattleMinutes * 60});
            });
        };
        if (!wouldOverflowRisk()) return start();
        g_openDlgWithName(route::UISureAgain, {.text = std::string(g_getStrById(kRiskWouldOverflow)), .onOk = start});
    }
};

const RegisterScreen<UIFastFighting> registration;
}  // namespace
}  // namespace tarn
