// What a dismissal of the chosen heroes would return.
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/routes/home.h"
#include "widgets/icons/GoodsGrid.h"

namespace tarn {
namespace {
constexpr TextId kOk{73};

// The reward comes complete in the screen's arguments, so nothing is worked out or sent from here:
// each item becomes one icon, in the order given, and both the panel and the button do no more
// than close the dialog.
class UIResearchReward final : public Screen<route::UIResearchReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_ok", [this] { close(); }, {.text = kOk});
        std::vector<IconSpec> goods;
        for (const ItemCount& item : args().reward) goods.push_back(iconOf(item));
        fillGoodsGrid(widget<ListView>("ListView_reward"), widget("Panel_goods"), std::move(goods));
    }
};

const RegisterScreen<UIResearchReward> registration;
}  // namespace
}  // namespace tarn
