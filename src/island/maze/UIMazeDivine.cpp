// A diviner of the maze: four prices on four cards, the dearest that the player holds more than chosen first, and the
// fortune told once the price is paid.
#include "cache/ItemCache.h"
#include "data/rules/Maze.h"
#include "data/tables/MazeTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/maze.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
// Cards count from 1, and one number serves as the table row, the suffix of Panel_card_ and the
// value sent to the server. A higher count needs a row and a panel for each added number.
constexpr int kCards = 4;
constexpr int kChosenEffect = 61;
constexpr TextId kDivine{9223};

// Drawing and paying meet in m_chosen: choose records the card and marks it, and sure reads it
// back for the price to check and the number to send.
class UIMazeDivine final : public Screen<route::UIMazeDivine> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_3", [this] { sure(); }, {.text = kDivine});
        for (int card = 1; card <= kCards; ++card) {
            const auto offer = g_tab<TAB_LabyrinthDivine>(card);
            Widget& panel = widget(fmt::format("Panel_card_{}", card));
            panel.get<Image>("Image_coin").setPicture(fmt::format("res/icon/Item/item_{}.png", offer->u_Price.id));
            panel.get<Label>("Text_coin").setText(offer->u_Price.count);
            panel.get("Text_fold").setVisible(false);
            addTouchEventListenerWithType(panel, [this, card] { choose(card); });
        }
        choose(preselectedDivination([](int item) { return ItemCache::getItemCount(item); }));
    }

    void choose(int card) {
        m_chosen = card;
        // All the cards are gone through, not just the old and the new one, so exactly one ends up
        // marked whatever was marked before.
        for (int each = 1; each <= kCards; ++each) {
            Widget& panel = widget(fmt::format("Panel_card_{}", each));
            panel.get("Image_select").setVisible(each == card);
            Node& effect = panel.get("Panel_effect");
            // Emptied first, or the looping effect would stay on a card no longer chosen, and a
            // second touch on the same card would stack another on it.
            effect.removeAllChildren();
            if (each == card) {
                GameEffect::createEffect(EffectKind::uieffect, kChosenEffect,
                                         {.animation = "animation", .loop = Loop::Forever})
                    .addTo(effect, effect.size().center());
            }
        }
    }

    void sure() {
        const ItemCount price = g_tab<TAB_LabyrinthDivine>(m_chosen)->u_Price;
        // Holding exactly the price is enough: at a price of 100, 100 goes through, while 99 gets
        // the notice, sends nothing and leaves the popup open for another card.
        if (ItemCache::getItemCount(price.id) < price.count) return g_showItemNotEnough(price.id);
        maze::MSG_MAZE_SELECTPOS_REQ request;
        request.set_openpos(args().pos);
        request.set_val(m_chosen);
        sendOnce(request, [self = whileOpen(*this)](const maze::MSG_MAZE_SELECTPOS_RESP& reply) {
            if (!succeeded(reply)) return;
            // Shown even if the popup was closed while the reply was on its way; only the closing
            // below needs it to be still open.
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
            if (self) self->close();
        });
    }

    int m_chosen = 1;
};

const RegisterScreen<UIMazeDivine> registration;

}  // namespace
}  // namespace tarn
