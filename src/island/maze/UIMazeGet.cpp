// What the layer just left gave, once the player has gone down to the next.
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/island.h"

namespace tarn {
namespace {
constexpr int kWinEffect = 78;

// Everything is drawn once from the route's arguments: no request is sent and nothing is kept, so
// a touch on the panel only closes it.
class UIMazeGet final : public Screen<route::UIMazeGet> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        Node& effect = widget("Panel_win_effect");
        GameEffect::createEffect(EffectKind::uieffect, kWinEffect, {.animation = "animation_1"})
            .addTo(effect, effect.size().center());
        auto& list = widget<ListView>("ListView_reward");
        // One row for each entry, in the order given. Entries for the same item aren't merged, and
        // with no entries the list gets no rows.
        for (const maze::SumReward& reward : args().reward) {
            const auto item = g_tab<TAB_Item>(static_cast<int>(reward.item()));
            Widget& row = list.addClone(widget("Panel_reward"));
            row.setVisible(true);
            // The picture is named by the item's Icon, not by its id, so the two may differ and
            // items may share a picture.
            row.get<Image>("Image_item").setPicture(fmt::format("res/icon/Item/item_{}.png", item->Icon));
            row.get<Label>("Text_item_name").setText(item->s_Name);
            row.get<Label>("Text_item_num").setText(reward.itemnum());
        }
    }
};

const RegisterScreen<UIMazeGet> registration;

}  // namespace
}  // namespace tarn
