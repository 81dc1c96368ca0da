// The one dialog in which shops sell in quantities: the goods, the price of one piece, what is left of the offer, and
// a quantity chosen with minus, plus and max or a slider. The offer's route picks the request; only a shop's purchase
// is waited for here, the others are answered to the screen that opened the dialog.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/rules/Purchases.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "net/NetWorkManager.h"
#include "proto/activity.pb.h"
#include "proto/chaos.pb.h"
#include "proto/factionwar.pb.h"
#include "proto/shop.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kLeft{270};
constexpr TextId kMost{3310};
constexpr TextId kBuy{3311};
constexpr TextId kNotANumber{904};
constexpr TextId kAtLeastOne{1100};
constexpr TextId kAtMost{1101};

class UIShopBuy final : public Screen<route::UIShopBuy> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_reduce", [this] {
            if (args().typed) return change(reducedQuantity(m_quantity, m_maximum));
            setQuantity(std::max<int64_t>(m_quantity - 1, 1));
        });
        addTouchEventListenerWithType("Button_add", [this] {
            if (args().typed) return change(addedQuantity(m_quantity, m_maximum));
            setQuantity(m_quantity + 1);
        });
        addTouchEventListenerWithType("Button_max", [this] { setQuantity(m_maximum); }, {.text = kMost});
        auto& field = widget<EditBox>("TextField_num");
        field.setVisible(args().typed);
        field.setEditHandler([this](EditEvent event) {
            if (event == EditEvent::Began) widget("Text_quantity").setVisible(false);
            if (event == EditEvent::Ended) typed();
        });
        addTouchEventListenerWithType("Button_buy", [this] { buy(); }, {.text = kBuy});
        widget<Widget>("Image_thumb").setTouchHandler([this](TouchPhase phase, const Touch& touch) {
            drag(phase, touch);
        });

        const route::ShopBuyOffer& offer = args();
        // Counted once: a change of the player's counters while the dialog is open does not move the maximum.
        m_maximum = purchaseMaximum({.holding = ItemCache::getItemCount(offer.costid),
                                     .price = offer.price,
                                     .maxBuy = offer.max_buy,
                                     .bought = offer.buy_count,
                                     .cap = tunable(Tunable::PurchaseQuantityCap),
                                     .ladder = offer.priceLadder});
        drawOffer();
        setQuantity(firstQuantity(m_maximum));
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

    void typed() {
        auto& field = widget<EditBox>("TextField_num");
        const QuantityChange made = typedQuantity(field.text(), m_quantity, m_maximum);
        field.setText("");
        widget("Text_quantity").setVisible(true);
        change(made);
    }

    void change(QuantityChange made) {
        switch (made.note) {
            case QuantityNote::None: break;
            case QuantityNote::AtLeastOne: g_showTipsById(kAtLeastOne); break;
            case QuantityNote::AtMost: g_showTipsById(kAtMost); break;
            case QuantityNote::NotANumber: g_showTipsById(kNotANumber); break;
        }
        setQuantity(made.quantity);
    }

    void setQuantity(int64_t quantity) {
        const route::ShopBuyOffer& offer = args();
        m_quantity = std::clamp<int64_t>(quantity, 0, m_maximum);
        widget<Label>("Text_quantity").setText(m_quantity);
        const int64_t total = offer.priceLadder.empty() ? m_quantity * offer.price
                                                        : ladderCost(offer.priceLadder, offer.buy_count, m_quantity);
        widget<Label>("Text_total")
            .setText(offer.typed ? fmt::format("{}/{}", g_getBigNumString(ItemCache::getItemCount(offer.costid)), total)
                                 : std::to_string(total));

        Widget& track = widget<Widget>("Panel_track");
        const double offset = offsetOfQuantity(m_quantity, m_maximum, track.size().width);
        widget("Image_thumb").setPositionX(static_cast<float>(offset));
        widget<ProgressBar>("LoadingBar_fill")
            .setPercent(m_maximum > 0 ? static_cast<float>(m_quantity) * 100 / static_cast<float>(m_maximum) : 0);

        // A dialog that tells its bounds keeps its buttons pressable, so that a press at a bound is answered.
        if (offer.typed) return;
        setPressable(widget("Button_reduce"), m_quantity > 1);
        setPressable(widget("Button_add"), m_quantity < m_maximum);
        setPressable(widget("Button_max"), m_quantity < m_maximum);
    }

    static void setPressable(Node& button, bool pressable) {
        if (pressable) return g_disGray(button);
        g_gray(button);
    }

    void drag(TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) return AudioUtils::playButtonEffect();
        if (phase != TouchPhase::Moved || m_maximum <= 0) return;
        Widget& track = widget<Widget>("Panel_track");
        const double x = track.toLocal(touch.location).x;
        setQuantity(quantityAtOffset(x, track.size().width, m_maximum));
    }

    void buy() {
        const route::ShopBuyOffer& offer = args();
        const auto count = static_cast<uint32_t>(m_quantity);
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
            case route::ShopBuyRoute::Item: return buyItem(count);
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

    void buyItem(uint32_t count) {
        // Nothing is affordable: say what is short rather than ask for nothing; an emptied quantity asks for one.
        if (count == 0 && m_maximum == 0) return g_showItemNotEnough(args().costid);
        if (count == 0) return g_showTipsById(kAtLeastOne);
        shop::MSG_SHOP_SIMPLE_BUY_REQ request;
        request.set_configid(static_cast<uint32_t>(args().itemId));
        request.set_num(count);
        sendOnce(request, [self = whileOpen(*this)](const shop::MSG_SHOP_SIMPLE_BUY_RESP& reply) {
            if (!succeeded(reply)) return;
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())}, Layer::_border);
            if (self) self->close();
        });
    }

    int64_t m_maximum = 0;
    int64_t m_quantity = 0;
};

const RegisterScreen<UIShopBuy> registration;
}  // namespace
}  // namespace tarn
