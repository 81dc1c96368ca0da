// Arena tickets for diamonds: as many as the diamonds held when it opens pay for, chosen with minus, plus or typed,
// each bound said in a toast. The arena screens show the tickets bought as the item record changes.
#include <optional>

#include "arena/rules/QualifyingRules.h"
#include "cache/PlayerCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/shop.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"
#include "widgets/shop/QuantityChooser.h"

namespace tarn {
namespace {
constexpr TextId kBuy{3311};
constexpr TextId kAtLeastOne{1100};

class UIArenaBuy final : public Screen<route::UIArenaBuy> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_buy", [this] { buy(); }, {.text = kBuy});

        const auto ticket = g_tab<TAB_Item>(arenarules::kTicket);
        widget<Label>("Text_title").setText(ticket->s_Name);
        showItem(widget<Widget>("Panel_item"), iconOf(ItemCount{arenarules::kTicket, 1}));
        const std::string diamond = itemIconPath(*g_tab<TAB_Item>(itemId::kDiamond));
        widget<Image>("Image_cost").setPicture(diamond);
        widget<Image>("Image_total_cost").setPicture(diamond);
        widget<Label>("Text_price").setText(arenarules::kTicketPrice);
        // Taken once: diamonds gained or spent while it is open move only the figure of those held.
        m_quantity.emplace(*this, ticketMaximum(g_player.diamond), QuantityBounds::Told, [this](int64_t count) {
            m_count = count;
            drawDiamonds();
        });
        redrawOn<PlayerCache>(&UIArenaBuy::drawDiamonds);
    }

    /// What is held over what the count costs.
    void drawDiamonds() {
        widget<Label>("Text_total")
            .setText(fmt::format("{}/{}", g_getBigNumString(g_player.diamond), m_count * arenarules::kTicketPrice));
    }

    void buy() {
        // Nothing is affordable: say what is short rather than ask for nothing; an emptied count asks for one.
        if (m_count == 0 && m_quantity->maximum() == 0) return g_showItemNotEnough(itemId::kDiamond);
        if (m_count == 0) return g_showTipsById(kAtLeastOne);
        shop::MSG_SHOP_SIMPLE_BUY_REQ request;
        request.set_configid(arenarules::kTicket);
        request.set_num(static_cast<uint32_t>(m_count));
        // Diamonds: a second tap before the reply would pay twice. A refusal leaves the dialog as it was.
        sendOnce(request, [self = whileOpen(*this)](const shop::MSG_SHOP_SIMPLE_BUY_RESP& reply) {
            if (!succeeded(reply)) return;
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())}, Layer::_border);
            if (self) self->close();
        });
    }

    std::optional<QuantityChooser> m_quantity;
    int64_t m_count = 0;
};

const RegisterScreen<UIArenaBuy> registration;

}  // namespace
}  // namespace tarn
