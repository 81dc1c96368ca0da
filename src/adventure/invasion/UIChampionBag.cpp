// The relics held in the invasion, the best first.
#include "adventure/invasion/InvasionRules.h"
#include "adventure/invasion/RelicCard.h"
#include "adventure/invasion/RowCells.h"
#include "base/Format.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {
constexpr size_t kPerRow = 3;

class UIChampionBag final : public Screen<route::UIChampionBag> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget("Image_empty").setVisible(false);
        send(msg::MSGID_PLANEWAR_RELICSLIST_REQ,
             [self = whileOpen(*this)](const planewar::MSG_PLANEWAR_RELICSLIST_RESP& reply) {
                 // A refusal shows an empty bag.
                 if (self) self->drawBag({reply.relicsid().begin(), reply.relicsid().end()});
             });
    }

    void drawBag(const std::vector<int>& held) {
        auto& list = widget<ListView>("ListView_relic");
        list.removeAllItems();
        // Taken before the first clone, which bears its name.
        const Widget& rowModel = widget("Panel_row");
        const std::vector<int> relics = relicsByQuality(held);
        widget("Image_empty").setVisible(held.empty());
        for (size_t i = 0; i < relics.size(); ++i) {
            Widget& card = cellOfRows(list, rowModel, "Panel_card_{}", kPerRow, i);
            drawRelicCard(card, relics[i]);
            card.get("Image_choose").setVisible(false);
        }
    }
};

const RegisterScreen<UIChampionBag> registration;

}  // namespace
}  // namespace tarn
