// Asks before an action that costs an item: the question, the item and how many the player holds. With too few the
// confirmation opens the item's sources instead of acting.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
// Shows the question and the number held when it opens, then decides on the confirm tap whether
// the player can pay. Cancelling or tapping the panel closes without running anything. Nothing is
// deducted here: onOk is called when enough is held, and spending is left to it.
constexpr TextId kConfirm{73};
constexpr TextId kCancel{74};

class UISureAgainCost final : public Screen<route::UISureAgainCost> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_Close", [this] { close(); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_Sure", [this] { confirm(); }, {.text = kConfirm});
        Label& tips = widget<Label>("Text_tips");
        tips.setText("");
        // The layout's label serves as the pattern: it is emptied, and its colour goes in front of
        // the text as a marker.
        RichText& rich = g_createRichLabelByCopy(tips, colorMarker(tips.textColor()) + args().text);
        // Text that fits keeps its own width; a wider one is limited to the label's.
        if (rich.width() > tips.width()) rich.setTextArea({tips.width(), 0});
        const ItemCount& cost = args().cost;
        widget<Label>("Text_have_num").setText(std::to_string(ItemCache::getItemCount(cost.id)));
        if (const auto item = g_tab<TAB_Item>(cost.id))
            widget<Image>("Image_26").setPicture(fmt::format("res/icon/Item/item_{}.png", item->Icon));
    }

    void confirm() {
        // Cost and callback are copied out before close(), so nothing below reads the dialog's
        // args.
        const ItemCount cost = args().cost;
        const std::function<void()> then = args().onOk;
        close();
        // The count is read afresh, not taken from the label. With a cost of 3, holding 2 opens
        // the sources and holding 3 runs the callback.
        if (ItemCache::getItemCount(cost.id) < cost.count) {
            g_openDlgWithName(route::UIGetAway, {cost.id}, Layer::_tips);
            return;
        }
        if (then) then();
    }
};

const RegisterScreen<UISureAgainCost> registration;
}  // namespace
}  // namespace tarn
