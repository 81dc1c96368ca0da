// The one dialog in which shops sell in quantities: the goods, the price of one piece, what is left of the offer, and
// a quantity chosen with minus, plus and max or a slider (`QuantityChooser`). The offer's route picks the request;
// only a shop's purchase is waited for here, the others are answered to the screen that opened the dialog.
#include <optional>

#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/rules/Purchases.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/activity.pb.h"
#include "proto/chaos.pb.h"
#include "proto/factionwar.pb.h"
#include "proto/shop.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"
#include "widgets/shop/QuantityChooser.h"

namespace tarn {
namespace {
constexpr TextId kLeft{270};
constexpr TextId kBuy{3311};

class UIShopBuy final : public Screen<route::UIShopBuy> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_buy", [this] { buy(); }, {.text = kBuy});

        const route::ShopBuyOffer& offer = args();
        drawOffer();
        // Counted once: a change of the player's counters while the dialog is open does not move the maximum.
        m_quantity.emplace(*this,
                           purchaseMaximum({.holding = ItemCache::getItemCount(offer.costid),
                                            .price = offer.price,
                                            .maxBuy = offer.max_buy,
                                            .bought = offer.buy_count,
                                            .cap = tunable(Tunable::PurchaseQuantityCap),
                                            .ladder = offer.priceLadder}),
                           QuantityBounds::Greyed, [this](int64_t quantity) { drawTotal(quantity); });
    }

    void drawOffer() {
        const route::ShopBuyOffer& offer = args();
        const auto goods = g_tab<TAB_Item>(offer.itemId);
        widget<Label>("Text_title")
            .setText(offer.from == route::ShopBuyRoute::Chaos ? std::string_view(offer.s_Name) : goods->s_Name);
        showItem(widget<Widget>("Panel_item"), iconOf(ItemCount{offer.itemId, offer.num}));
        const std::string costPicture = itemIconPath(*g_tab<TAB_Item>(offer.costid));
        widget<Image>("Image_cost").setPicture(costPicture);
        widget<Image>("Image_total_cost").setPicture(costPicture);
        widget<Label>("Text_price")
            .setText(offer.priceLadder.empty() ? offer.price : ladderCost(offer.priceLadder, offer.buy_count, 1));
        Label& left = widget<Label>("Text_left");
        left.setVisible(offer.max_buy > 0);
        left.setText(formatText(g_getStrById(kLeft), offer.max_buy - offer.buy_count));
    }

    void drawTotal(int64_t quantity) {
        const route::ShopBuyOffer& offer = args();
        widget<Label>("Text_total")
            .setText(offer.priceLadder.empty() ? quantity * offer.price
                                               : ladderCost(offer.priceLadder, offer.buy_count, quantity));
    }

    void buy() {
        const route::ShopBuyOffer& offer = args();
        const auto count = static_cast<uint32_t>(m_quantity->quantity());
        switch (offer.from) {
            case route::ShopBuyRoute::Activity: {
                activity::MSG_ACTIVITY_ONREWARD_REQ request;
                request.set_gmid(offer.gmid);
                request.set_index(offer.index);
                request.set_count(count);
                NetWorkManager::sendMsg(request);
                return close();
            }
            case route::ShopBuyRoute::GuildWar: {
                factionwar::MSG_FACTIONWAR_SHOPBUY_REQ request;
                request.set_id(offer.id);
                request.set_num(count);
                NetWorkManager::sendMsg(request);
                return close();
            }
            case route::ShopBuyRoute::Chaos: {
                chaos::MSG_CHAOS_BUY_COUNT_REQ request;
                request.set_num(count);
                NetWorkManager::sendMsg(request);
                return close();
            }
            case route::ShopBuyRoute::Shop: break;
        }
        shop::MSG_SHOP_BUY_GOODS_REQ request;
        request.set_configid(offer.shopId);
        request.set_position(offer.position);
        request.set_count(count);
        request.set_guidid(0);
        request.set_guidid2(0);
        // It costs: a second tap before the reply would buy twice. A refusal leaves the dialog choosing.
        sendOnce(request, [self = whileOpen(*this)](const shop::MSG_SHOP_BUY_GOODS_RESP& reply) {
            if (!succeeded(reply)) return;
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())}, Layer::_border);
            if (self) self->close();
        });
    }

    std::optional<QuantityChooser> m_quantity;
};

const RegisterScreen<UIShopBuy> registration;
}  // namespace
}  // namespace tarn
