// The war shop: goods unlocked by the shop's level, each limited per week or for good, on two tabs, each bought through
// the quantity dialog. The server's state of the shop comes on every opening; a purchase redraws its goods in place.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "guild/rules/GuildWar.h"
#include "net/NetWorkManager.h"
#include "proto/factionwar.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guildbattles.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kShopLevel{1214};
constexpr TextId kDiscountWord{248};
constexpr TextId kWeeklyLimit{261};
constexpr TextId kLifetimeLimit{263};
constexpr TextId kSoldOut{1212};
constexpr TextId kUnlocksAt{1768};
constexpr TextId kLockedUntil{1209};
constexpr TextId kNotEnough{312};
constexpr RuleId kShopRules{24};
// The Discount value of goods at full price, which show no badge.
constexpr int kNoDiscount = 10000;
constexpr size_t kColumns = 2;

// A tab's button, the kind of limit its goods have and its caption.
struct Tab {
    std::string_view button;
    GuildWarLimit limit;
    TextId caption;
};
constexpr Tab kTabs[] = {{"Button_week", GuildWarLimit::Weekly, TextId{7671}},
                         {"Button_ever", GuildWarLimit::Lifetime, TextId{7672}}};

// m_state is the server's shop as last told, m_listed the goods ids of the chosen tab in display
// order, and m_cells their widgets at the same indices. A purchase relies on that match to find
// the cell it has to redraw.
class UIGuildWarShop final : public Screen<route::UIGuildWarShop> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_details", [] { g_openDlgWithName(route::UIRule, {.rule = kShopRules}); });
        for (const Tab& tab : kTabs) {
            addTouchEventListenerWithType(tab.button, [this, limit = tab.limit] { select(limit); },
                                          {.pressScale = 1, .text = tab.caption});
        }
        m_cellModel = widget("Panel_content");
        m_cellModel->setVisible(false);
        select(GuildWarLimit::Weekly);
        send(msg::MSGID_FACTIONWAR_OPENSHOP_REQ,
             [self = whileOpen(*this)](const factionwar::MSG_FACTIONWAR_OPENSHOP_RESP& reply) {
                 if (self && succeeded(reply)) self->drawShop(reply);
             });
    }

    void drawShop(const factionwar::MSG_FACTIONWAR_OPENSHOP_RESP& reply) {
        // Stored first, because select() at the end lists from m_state and not from the reply.
        m_state = reply;
        widget<Label>("Text_lv").setText(formatText(g_getStrById(kShopLevel), reply.shoplv()));
        // The row whose id equals the row count is taken as the last level, which needs ids
        // running from 1 without gaps. Without such a row the total reads 0.
        const auto last = g_tab<TAB_GuildWarShop>(g_tab<TAB_GuildWarShop>().count());
        const int64_t most = last ? last->NeedExp : 0;
        widget<Label>("Text_exp").setText(fmt::format("{}/{}", reply.shopexp(), most));
        widget<ProgressBar>("LoadingBar_exp").setPercent(warShopExpPercent(reply.shopexp(), most));
        widget<Label>("Text_deposit").setText(g_player.diamond);
        select(GuildWarLimit::Weekly);
    }

    // Needs m_state. Goods without an entry in the server's list count as bought 0 times.
    int64_t boughtOf(int id) const {
        for (const factionwar::ShopData& entry : m_state->shoplist()) {
            if (entry.id() == static_cast<uint32_t>(id)) return entry.buycount();
        }
        return 0;
    }

    /// Before the shop's state has come, a tab lists nothing.
    void select(GuildWarLimit limit) {
        for (const Tab& tab : kTabs) drawTab(widget(tab.button), tab.limit == limit);
        m_listed.clear();
        if (m_state) {
            std::vector<WarGoods> goods;
            for (const TAB_GuildWarGoods& row : g_tabSrc<TAB_GuildWarGoods>()) {
                // Goods whose own item or price item has no table row are dropped here.
                // drawGoods() and buy() rely on it, since they read those item rows without
                // checking them.
                if (row.LimitType != limit || !g_tab<TAB_Item>(row.ItemID) || !g_tab<TAB_Item>(row.u_Price.id))
                    continue;
                goods.push_back({row.id, row.NeedLv, row.BuyLimit, boughtOf(row.id)});
            }
            // warShopListed() settles which goods are shown and in what order, from the levels,
            // limits and counts gathered above.
            m_listed = warShopListed(goods, m_state->shoplv());
        }
        widget<ListView>("ListView_commodity").removeAllItems();
        // The handle is kept so that onMessage() can reach a single cell later. The fill callback
        // reads m_listed by index, so the ids have to be in place before.
        m_cells = g_createListViewItem(widget<ListView>("ListView_commodity"),
                                       {.model = *m_cellModel,
                                        .count = m_listed.size(),
                                        .fill = [this](Widget& cell, size_t i) { drawGoods(cell, m_listed[i]); },
                                        .columns = kColumns});
    }

    // Draws a cell from nothing but the id, the tables and m_state, so it serves both the first
    // fill and the redraw after a purchase. Each widget is therefore set in both of its cases, not
    // just when it differs from the model.
    void drawGoods(Widget& cell, int id) {
        const TAB_GuildWarGoods& row = *g_tab<TAB_GuildWarGoods>(id);
        const WarGoods goods{row.id, row.NeedLv, row.BuyLimit, boughtOf(id)};
        const bool soldOut = warGoodsSoldOut(goods);
        // The level still to be reached, or 0 when the goods is open: a NeedLv of 5 gives 5 at
        // shop level 3 and 0 at level 5. The cast keeps the comparison signed.
        const int lock = row.NeedLv > static_cast<int64_t>(m_state->shoplv()) ? row.NeedLv : 0;
        cell.setVisible(true);

        auto& badge = cell.get<Image>("Image_discount");
        auto& discount = cell.get<Label>("Text_discount");
        badge.setVisible(row.Discount != kNoDiscount);
        // A Discount of 8000 is written as 8 followed by the discount word.
        discount.setText(row.Discount != kNoDiscount
                             ? fmt::format("{}{}", row.Discount / 1000, g_getStrById(kDiscountWord))
                             : std::string());
        cell.get<Label>("Text_race").setText(row.u_Price.count);
        cell.get<Image>("Image_diamond").setPicture(fmt::format("res/icon/ItemSmall/itemsmall_{}.png", row.u_Price.id));
        showItem(cell.get<Widget>("Panel_commodity"), iconOf(ItemCount{row.ItemID, row.Num}), true);
        cell.get<Label>("Text_name").setText(g_tab<TAB_Item>(row.ItemID)->s_Name);

        auto& limitLine = cell.get<Label>("Text_lock");
        // Locked goods show the level they need in place of the count; open ones show bought and
        // limit, such as 2 and 5.
        if (lock > 0) {
            limitLine.setText(formatText(g_getStrById(kUnlocksAt), lock));
        } else {
            const TextId limitText = row.LimitType == GuildWarLimit::Weekly ? kWeeklyLimit : kLifetimeLimit;
            limitLine.setText(formatText(g_getStrById(limitText), goods.bought, row.BuyLimit));
        }

        cell.get("Image_mask").setVisible(soldOut);
        Widget& touch = cell.get<Widget>("Panel_buy");
        // The badge doubles as the sold out mark, so it is shown even on goods without a discount
        // and its text is replaced. A cell redrawn after the last purchase may still carry its
        // earlier listener, which is why touch is switched off and not merely left unwired.
        if (soldOut) {
            badge.setVisible(true);
            discount.setText(g_getStrById(kSoldOut));
            touch.setTouchEnabled(false);
            return;
        }
        // The lock is captured as drawn; the count bought is not, and buy() reads it afresh at the
        // tap.
        addTouchEventListenerWithType(touch, [this, id, lock] { buy(id, lock); });
    }

    // Checks the lock first, then the purse, and opens the quantity dialog only when both allow
    // it. Nothing is sent from here.
    void buy(int id, int lock) {
        if (lock > 0) return g_showTipsById(kLockedUntil, {lock});
        const TAB_GuildWarGoods& row = *g_tab<TAB_GuildWarGoods>(id);
        const int costid = row.u_Price.id;
        // Tests the price of a single purchase: at a price of 50, holding 49 stops here and 50
        // opens the dialog.
        if (ItemCache::getItemCount(costid) < row.u_Price.count) {
            const auto cost = g_tab<TAB_Item>(costid);
            // Without a source the lack is told once, by the sources' own toast.
            if (!cost->u_SourceID.empty()) g_showTipsById(kNotEnough, {cost->s_Name});
            return g_showItemNotEnough(costid);
        }
        // max_buy is the full limit and buy_count what is already used of it, so the dialog gets
        // both and not the remainder.
        g_openDlgWithName(route::UIShopBuy, {.from = route::ShopBuyRoute::GuildWar,
                                             .costid = costid,
                                             .price = row.u_Price.count,
                                             .max_buy = row.BuyLimit,
                                             .buy_count = boughtOf(id),
                                             .itemId = row.ItemID,
                                             .num = row.Num,
                                             .s_Name = std::string(g_tab<TAB_Item>(row.ItemID)->s_Name),
                                             .id = static_cast<uint32_t>(id)});
    }

    /// The dialog sends the purchase; its reply comes here. The goods stays where it was until a tab is chosen again.
    void onMessage(const Inbound& message) override {
        // Without m_state there is no list to update, and messages of other types yield null from
        // as() below.
        if (!message.succeeded() || !m_state) return;
        const auto* bought = message.as<factionwar::MSG_FACTIONWAR_SHOPBUY_RESP>();
        if (!bought) return;
        bool replaced = false;
        // The state is brought up to date before the cell is drawn, because drawGoods() takes the
        // count from it.
        for (factionwar::ShopData& entry : *m_state->mutable_shoplist()) {
            if (entry.id() != bought->shop().id()) continue;
            entry = bought->shop();
            replaced = true;
        }
        // The first purchase of a goods may find no entry yet; without adding one, boughtOf()
        // would go on answering 0.
        if (!replaced) *m_state->add_shoplist() = bought->shop();
        // If the player has changed tabs meanwhile, the goods is not in m_listed and only the
        // state changes. The cell's handle can be empty too, and then nothing is redrawn.
        const auto at = std::ranges::find(m_listed, static_cast<int>(bought->shop().id()));
        if (at != m_listed.end() && m_cells) {
            if (const Handle<Widget> cell = m_cells->cell(static_cast<size_t>(at - m_listed.begin())))
                drawGoods(*cell, *at);
        }
        g_award(bought->award());
    }

    std::optional<factionwar::MSG_FACTIONWAR_OPENSHOP_RESP> m_state;
    std::vector<int> m_listed;
    Handle<Widget> m_cellModel;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIGuildWarShop> registration;
}  // namespace
}  // namespace tarn
