// The card popup of the dimension summon: five cards bought with hero experience, each a pool of the server's.
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/tables/ProphetTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/prophet.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/summon.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr TextId kChooseFirst{4412};
constexpr TextId kSummon{4420};
constexpr int kCards = 5;

class UIHighCallCard final : public Screen<route::UIHighCallCard> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_call", [this] { callHero(); }, {.text = kSummon});
        for (int card = 1; card <= kCards; ++card) {
            const TAB_ProphetCards& row = *g_tab<TAB_ProphetCards>(card);
            Widget& cell = widget(cardName(card));
            cell.get<Image>("Image_cost").setPicture(fmt::format("res/icon/Item/item_{}.png", row.u_Demand.id));
            cell.get<Label>("Text_cost").setText(g_getBigNumString(row.u_Demand.count));
            addTouchEventListenerWithType(cell, [this, card] { selectCard(card); });
        }
        const ItemCount price = g_tab<TAB_ProphetCards>(1)->u_Demand;
        widget<Image>("Image_have").setPicture(fmt::format("res/icon/Item/item_{}.png", price.id));
        // The holding follows the bag, so it is true again after each summon.
        redrawOn<ItemCache, PlayerCache>([this, item = price.id] {
            widget<Label>("Text_have").setText(g_getBigNumString(ItemCache::getItemCount(item)));
        });
        updatePageBtns();
    }

    static std::string cardName(int card) { return fmt::format("Panel_card_{}", card); }

    void selectCard(int card) {
        if (m_card == card) return;
        m_card = card;
        updatePageBtns();
    }

    void updatePageBtns() {
        for (int card = 1; card <= kCards; ++card)
            widget(cardName(card)).get("Image_select").setVisible(m_card == card);
    }

    /// The server checks the price: a card short of hero experience is sent and refused there.
    void callHero() {
        if (!m_card) return g_showTipsById(kChooseFirst);
        prophet::MSG_PROPHET_CARDS_REQ request;
        request.set_configid(static_cast<uint32_t>(*m_card));
        sendOnce(request, [](const prophet::MSG_PROPHET_CARDS_RESP& reply) {
            if (succeeded(reply)) g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
        });
    }

    std::optional<int> m_card;
};

const RegisterScreen<UIHighCallCard> registration;
}  // namespace
}  // namespace tarn
