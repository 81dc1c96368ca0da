/*
 * Gives an item's cell one of two touch behaviours. A tap goes through openDetail to the equipment
 * or item popup. A press starts a tagged timer on the cell that opens the tooltip, and the end of
 * the touch closes the tooltip or calls endFunc, then stops the timer.
 */
#include "widgets/ItemTips.h"

#include "data/rules/Items.h"
#include "screens/Navigation.h"
#include "screens/Tutorial.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
constexpr float kHoldSeconds = 0.2f;
constexpr int kHoldTag = 999;

void openDetail(const route::ItemTipArgs& item) {
    // g_showItemTips tests the same screen at setup; this test at the tap covers cells set up
    // before that screen opened.
    if (isScreenOpen(route::UIGuildTask)) {
        ++Tutorial::current().g_learn_id;
        return Tutorial::current().g_checkNeedGuildTask();
    }
    const auto row = g_tab<TAB_Item>(item.configid);
    if (!row) return;
    // Other popups are closed only once the row is found, so an unknown id leaves them open.
    closeGroup(route::kMakeWayForItemDetail);
    g_openDlgWithName(row->ButtonType == ItemTab::Equipment ? route::UITipsEquip : route::UITipsItem, item,
                      Layer::_tips);
}

void scheduleTooltip(Widget& cell, int goodsId, bool isInstance) {
    const auto row = g_tab<TAB_Item>(goodsId);
    if (!row || (isInstance && isRune(*row))) return;
    const auto show = [&cell, goodsId] {
        g_openDlgWithName(route::UIItemTip, {.parent = cell, .goodsId = goodsId}, Layer::_border);
    };
    cell.after(kHoldSeconds, show, kHoldTag);
}
}  // namespace

void g_showItemTips(Widget& cell, const route::ItemTipArgs& item) {
    if (isScreenOpen(route::UIGuildTask)) return;
    addTouchEventListenerWithType(cell, [item] { openDetail(item); });
}

void g_setTipsFunc(Widget& cell, int goodsId, TipsOptions options) {
    cell.setTouchHandler([&cell, goodsId, options = std::move(options)](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) return scheduleTooltip(cell, goodsId, options.isInstance);
        // Moving the finger neither cancels the hold nor closes the tooltip.
        if (phase == TouchPhase::Moved) return;
        if (const Handle<UIBase> tooltip = findScreen(route::UIItemTip)) {
            tooltip->close();
        } else if (phase == TouchPhase::Ended && options.endFunc) {
            guarded(options.endFunc);
        }
        // Only the hold: the cell may be in the middle of its entrance, which must not be left half done.
        cell.stopAction(kHoldTag);
    });
}

}  // namespace tarn
