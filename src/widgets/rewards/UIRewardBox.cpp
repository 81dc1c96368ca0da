// What a chest holds, before it is claimed.
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/rewards/CenteredRow.h"

namespace tarn {
namespace {
constexpr float kExtraGapInRow = 20;

class UIRewardBox final : public Screen<route::UIRewardBox> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_Sure", [this] {
            // The claim is optional and runs before close(), while the screen and its arguments
            // are still in use. A tap on "Panel_touch" closes without claiming.
            if (args().onClaim) args().onClaim();
            close();
        });
        drawRewards();
    }

    // Up to three rewards stand in a centred row, with 20 added to the list's margin: a margin of
    // 10 gives gaps of 30. More than three go through the list's own filling, which takes the
    // cells in the same order and with the same fill.
    void drawRewards() {
        auto& list = widget<ListView>("ListView_reward");
        Widget& model = widget("Panel_item");
        const size_t count = args().rewards.size();
        const auto fill = [this](Widget& cell, size_t index) { showItem(cell, iconOf(args().rewards[index])); };
        if (count <= kMostInCenteredRow) {
            addCenteredRow(list, model, count, list.itemMargin() + kExtraGapInRow, fill);
        } else {
            list.removeAllItems();
            g_createListViewItemWidth(list, {.model = model, .count = count, .fill = fill});
        }
    }
};

const RegisterScreen<UIRewardBox> registration;
}  // namespace
}  // namespace tarn
