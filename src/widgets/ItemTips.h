// How an item's picture answers a touch: a tap with its detail popup, or a long press with a tooltip.
#pragma once

#include <functional>

#include "screens/routes/items.h"

namespace tarn {

class Widget;

/// A tap on `cell` opens the item's detail popup: `g_showItemTips(cell, {.configid = id})`. The reward, level-up and
/// idle-reward popups make way through `UIBase::closeUI`. A cell set up under the tutorial's mask gets no handler.
void g_showItemTips(Widget& cell, const route::ItemTipArgs& item);

struct TipsOptions {
    /// The cell shows an item that the player holds, not just its kind. Such a rune has no tooltip.
    bool isInstance = false;
    /// For a touch that is over before the tooltip shows.
    std::function<void()> endFunc;
};

/// Pressing `cell` shows the item's tooltip until the finger lifts. Replaces the cell's touch handler.
void g_setTipsFunc(Widget& cell, int goodsId, TipsOptions options = {});

}  // namespace tarn
