// The item shop of the city: six slots that the server fills, each bought one piece at a time after a question, and a
// refresh that is free a few times and then costs, up to a daily limit.
#include <array>

#include "cache/ItemCache.h"
#include "cache/ServerClock.h"
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/rules/Shops.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/TextTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "proto/shop.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/Doors.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"
#include "widgets/shop/GoodsCell.h"

namespace tarn {
namespace {
constexpr TextId kFreeRefresh{3901};
constexpr TextId kRefresh{3902};
constexpr TextId kAskToBuy{3904};
constexpr TextId kNoRefreshLeft{3905};
constexpr TextId kBought{3906};
// The one shop this screen shows; it serves both as the key of the cached data and as the row of
// TAB_Shop.
constexpr int kShop = ShopCache::kGeneralShop;
// Slots are numbered from 1 in the layout and in the goods' positions, but from 0 in the arrays
// below, hence the position - 1 there.
constexpr size_t kSlots = 6;
// The RenovateType for which the time to the next free refresh is counted down; with another type
// the panel stays hidden.
constexpr int kCountdownType = 3;
constexpr float kFlipSeconds = 0.3f;

const RegisterDoor door{route::UIShop, {.dot = RedDot{ShopCache::reddotShopFree}}};

std::string slotName(size_t position) {
    return fmt::format("Panel_goods_{}", position);
}

// Keeps no shop data of its own: drawing and buying read ShopCache afresh, and a change in the
// shop or item cache brings drawShop back. The one thing remembered is what each slot last showed,
// which decides whether it flips.
class UIShop final : public Screen<route::UIShop> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        addTouchEventListenerWithType("Button_refresh_free", [this] { refresh(); });
        addTouchEventListenerWithType("Button_refresh_pay", [this] { refresh(); }, {.text = kRefresh});
        addReddot(widget("Button_refresh_free"), RedDot{ShopCache::reddotShopFree});
        // The handler keeps the slot's number and not its goods, because a refresh puts other
        // goods in the same slot.
        for (size_t position = 1; position <= kSlots; ++position)
            addTouchEventListenerWithType(slotName(position), [this, position] { buy(position); });
        // Hidden until update has a time to show.
        widget("Panel_countdown").setVisible(false);
        redrawOn<ShopCache, ItemCache>(&UIShop::drawShop);
        showReddot();
    }

    void update(float) override {
        const shop::Shop* shop = ShopCache::getShopData(kShop);
        const auto settings = g_tab<TAB_Shop>(kShop);
        // A next free time of 0 means that nothing is being counted, so the panel is left as it
        // is.
        if (!shop || !settings || settings->RenovateType != kCountdownType || shop->nextfreetime() == 0) return;
        // Param 2 is added to the stored time as seconds, and the server's clock is taken off: a
        // stored time of 1000 with a param of 600 leaves 100 at 1500. The widening comes before
        // the addition, so the sum cannot overflow 32 bits.
        const int64_t left = int64_t{shop->nextfreetime()} + settings->param(2) - g_server_time();
        // Once counted, the time stays as it was last shown when the timer stops.
        widget("Panel_countdown").setVisible(true);
        widget<Label>("Text_countdown").setText(g_getLeaveTimeH(left));
    }

    void drawShop() {
        const shop::Shop* shop = ShopCache::getShopData(kShop);
        // The table row must exist, while the shop's data may still be absent; its counts are then
        // 0 and the price is the table's base cost.
        const TAB_Shop& settings = *g_tab<TAB_Shop>(kShop);
        const int64_t freeCount = shop ? shop->freecount() : 0;
        const int64_t resetCount = shop ? shop->reset_count() : 0;

        Widget& free = widget("Button_refresh_free");
        Widget& paid = widget("Button_refresh_pay");
        // The two buttons exclude each other by the same test, so exactly one of them shows.
        free.setVisible(showsFreeRefresh(freeCount));
        paid.setVisible(!showsFreeRefresh(freeCount));
        setCaption(free, fmt::format("{}({}/{})", g_getStrById(kFreeRefresh), freeCount, settings.param(1)));
        // The button is dimmed once the day's refreshes are used up: with a limit of 20 it is
        // bright at 19 and dim at 20. A tap at the limit is answered in refresh().
        setBtnBright(paid, resetCount < settings.RenovateLimit);
        widget<Image>("Image_refresh_cost").setPicture(itemIconPath(*g_tab<TAB_Item>(settings.CostType)));
        widget<Label>("Text_refresh_cost").setText(g_getBigNumString(shop ? shop->reset_cost() : settings.CostBase));
        widget<Label>("Text_refresh_count").setText(fmt::format("{}/{}", resetCount, settings.RenovateLimit));

        // Sorted by the position the server gives, not by the order of the list; positions outside
        // 1 to 6 are dropped, as they would write past the array. The pointers lead into the
        // cached shop and are used within this draw alone.
        std::array<const goods::Goods*, kSlots> shown{};
        if (shop) {
            for (const goods::Goods& goods : shop->goods()) {
                if (goods.position() >= 1 && goods.position() <= kSlots) shown[goods.position() - 1] = &goods;
            }
        }
        // Goes over the slots and not the goods, so that a slot without goods is hidden too.
        for (size_t position = 1; position <= kSlots; ++position) drawSlot(position, shown[position - 1]);
    }

    /// A slot flips in when its goods changed: all six after a refresh, the one bought after a purchase.
    void drawSlot(size_t position, const goods::Goods* goods) {
        Widget& cell = widget(slotName(position));
        // A goods that the tables do not know is left out, and the others are still drawn.
        cell.setVisible(goods && g_tab<TAB_Item>(goods->itemid()) && g_tab<TAB_Item>(goods->costid()));
        std::string& drawn = m_drawn[position - 1];
        // Forgetting the old goods makes whatever comes into the slot next count as changed, even
        // the same goods. It also returns before goods, which may be null here, is read.
        if (!cell.isVisible()) return drawn.clear();

        // Compares the whole message, so a higher buy count is a change as well as another item.
        // At the first draw the stored text is empty, which makes the filled slots flip in.
        const bool changed = drawn != goods->SerializeAsString();
        drawn = goods->SerializeAsString();
        drawGoodsCell(cell, *goods, unitsLeftInItemShop(goods->max_buy(), goods->buy_count()) == 0);
        if (!changed) return;
        // A flip still running would go on scaling the cell against the new one.
        cell.stopAllActions();
        // The cell starts with no width at full height and widens to its normal size.
        cell.setScale({0, 1});
        cell.runAction(act::scaleTo(kFlipSeconds, Vec2{1, 1}));
    }

    // Looks the goods up at the moment of the tap; null when the shop has not arrived or the slot
    // is empty.
    static const goods::Goods* goodsAt(size_t position) {
        const shop::Shop* shop = ShopCache::getShopData(kShop);
        if (!shop) return nullptr;
        for (const goods::Goods& goods : shop->goods()) {
            if (goods.position() == position) return &goods;
        }
        return nullptr;
    }

    // Copies of what the reply needs: by the time the player answers and the server replies, a
    // refresh may have replaced the goods in the cache.
    struct Purchase {
        int costid = 0;
        int64_t price = 0;
        uint32_t position = 0;
    };

    // An empty or sold-out slot ignores the tap without a notice. The currency is checked before
    // the question, so that the player is not asked about something out of reach; holding exactly
    // the price is enough.
    void buy(size_t position) {
        const goods::Goods* goods = goodsAt(position);
        if (!goods || unitsLeftInItemShop(goods->max_buy(), goods->buy_count()) == 0) return;
        if (ItemCache::getItemCount(static_cast<int>(goods->costid())) < goods->price())
            return g_showItemNotEnough(static_cast<int>(goods->costid()));

        const Purchase purchase{.costid = static_cast<int>(goods->costid()),
                                .price = goods->price(),
                                .position = static_cast<uint32_t>(position)};
        const TAB_Item& item = *g_tab<TAB_Item>(goods->itemid());
        // The question names the item and how many of it the player already holds.
        const std::string question = formatText(g_getStrById(kAskToBuy), item.s_Name,
                                                ItemCache::getItemCount(static_cast<int>(goods->itemid())));
        // The handler holds the purchase by value and no pointer to the screen, so it does not
        // depend on the screen still being open. The tutorial's step is ended on the confirmation,
        // without waiting for the reply.
        g_openDlgWithName(route::UISureAgain, {.text = question, .rich = true, .onOk = [purchase] {
                                                   sendPurchase(purchase);
                                                   Tutorial::current().g_checkLearnTaskEnd(true);
                                               }});
    }

    /// The lines of what was bought need the price paid, which the reply does not carry.
    static void sendPurchase(const Purchase& purchase) {
        shop::MSG_SHOP_BUY_GOODS_REQ request;
        request.set_configid(kShop);
        request.set_position(purchase.position);
        // One piece per purchase, which is why the price noted for the goods is also the sum paid.
        request.set_count(1);
        request.set_guidid(0);
        request.set_guidid2(0);
        sendOnce(request, [purchase](const shop::MSG_SHOP_BUY_GOODS_RESP& reply) {
            if (!succeeded(reply)) return;
            const std::string_view costName = g_tab<TAB_Item>(purchase.costid)->s_Name;
            for (const item::Award& award : reply.award()) {
                const auto item = g_tab<TAB_Item>(static_cast<int>(award.configid()));
                // An award without a table row gets no line, but is still passed to the reward
                // window below.
                if (!item) continue;
                // Colour rows start one above the qualities: quality 0 takes row 1. Without a row
                // the name is written in white.
                const auto color = g_tab<TAB_Color>(item->Quality + 1);
                g_showListTips({.text = formatText(g_getStrById(kBought), costName, purchase.price,
                                                   color ? color->s_Color : std::string_view("FFFFFF"), item->s_Name),
                                .rich = true});
            }
            g_openDlgWithName(route::UIReward, {toRewards(reply.award())}, Layer::_border);
        });
    }

    // Both refresh buttons come here; whether the refresh is free, paid or refused is left to
    // checkRefresh, which gets the free count and the price together.
    void refresh() {
        const shop::Shop* shop = ShopCache::getShopData(kShop);
        if (!shop) return;
        const TAB_Shop& settings = *g_tab<TAB_Shop>(kShop);
        switch (checkRefresh({.tutorialStep = Tutorial::current().g_learn_id,
                              .resetCount = shop->reset_count(),
                              .limit = settings.RenovateLimit,
                              .freeCount = shop->freecount(),
                              .holding = ItemCache::getItemCount(settings.CostType),
                              .price = shop->reset_cost()})) {
            case RefreshCheck::Ignored: return;
            case RefreshCheck::AtLimit: return g_showTipsById(kNoRefreshLeft);
            case RefreshCheck::ShortOfCurrency: return g_showItemNotEnough(settings.CostType);
            case RefreshCheck::Send: break;
        }
        shop::MSG_SHOP_RENOVATE_REQ request;
        request.set_configid(kShop);
        // The reply can arrive after the screen has closed, so self is tested before use. The new
        // goods are not drawn here, but by drawShop when ShopCache changes.
        sendOnce(request, [self = whileOpen(*this)](const shop::MSG_SHOP_RENOVATE_RESP& reply) {
            if (self && succeeded(reply)) self->showReddot();
        });
    }

    /// What each slot showed last, to tell which changed.
    std::array<std::string, kSlots> m_drawn;
};

const RegisterScreen<UIShop> registration;
}  // namespace
}  // namespace tarn
