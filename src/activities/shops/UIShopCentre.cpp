// The shop centre: shops 2 to 9 behind four pages (the third with five shops of its own), each a grid of goods sold
// through the quantity dialog, with the shop's refresh and the currencies it takes.
#include "cache/GuildCache.h"
#include "cache/ItemCache.h"
#include "cache/ServerClock.h"
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/rules/Shops.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/shop.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"
#include "widgets/shop/GoodsCell.h"

namespace tarn {
namespace {
constexpr TextId kNotAvailable{161};
constexpr TextId kJoinAGuild{324};
constexpr TextId kShortOf{312};
constexpr TextId kFreeRefresh{3901};
constexpr TextId kRefresh{3902};
constexpr TextId kLimit{3913};
constexpr TextId kSoldOut{3914};
constexpr RuleId kHeroShopRules{12};
// Page names are consecutive texts: page 1 takes 3915 and page 5 takes 3919, right before the
// first sub-page's 3920. Another page would need the numbers moved.
constexpr int kFirstTabName = 3915;
constexpr int kFirstSubTabName = 3920;
// Counts the buttons; the last one opens no page and answers with a notice.
constexpr int kPages = 5;
constexpr int kSubPages = 5;
constexpr int kShopPage = 3;
constexpr int kHeroPage = 2;
constexpr int kSkillPage = 4;
constexpr int kGuildSubPage = 3;
// Has a refresh button of its own on the hero page, so drawRefreshButtons leaves the two common
// ones hidden for it.
constexpr int kHeroShop = 3;
constexpr size_t kColumns = 3;
constexpr float kFlipSeconds = 0.3f;

// Values other than 1 and 2 share the last word; drawCell uses the word for limits other than 0.
TextId limitWord(uint32_t limit) {
    switch (limit) {
        case 1: return TextId{3910};
        case 2: return TextId{3911};
        default: return TextId{3912};
    }
}

bool inGuild() {
    return GuildCache::joined();
}

void setGrey(Node& node, bool grey) {
    if (grey) return g_gray(node);
    g_disGray(node);
}

// The chosen page and sub-page give a shop id through shopOfCentrePage, and everything drawn or
// bought goes by that id. Choosing sets the state first and then calls drawPage, which also runs
// when the shop, item or guild cache changes.
class UIShopCentre final : public Screen<route::UIShopCentre> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        for (int page = 1; page <= kPages; ++page)
            addTouchEventListenerWithType(fmt::format("Button_type_{}", page), [this, page] { changeType(page); },
                                          {.text = TextId{kFirstTabName + page - 1}});
        for (int sub = 1; sub <= kSubPages; ++sub)
            addTouchEventListenerWithType(fmt::format("Button_sub_{}", sub), [this, sub] { changePageType(sub); },
                                          {.text = TextId{kFirstSubTabName + sub - 1}});
        addTouchEventListenerWithType("Button_refresh_free", [this] { goodsRefresh(); });
        addTouchEventListenerWithType("Button_refresh_pay", [this] { goodsRefresh(); }, {.text = kRefresh});
        addTouchEventListenerWithType("Button_hero_refresh", [this] { heroRefresh(); }, {.text = kRefresh});
        addTouchEventListenerWithType("Button_rule",
                                      [] { g_openDlgWithName(route::UIRule, {.rule = kHeroShopRules}); });

        // Set before changeType, which reads it when the screen opens on the third page. The
        // arguments are clamped because they come from whoever opens the screen.
        m_subPage = std::clamp(args().subPage, 1, kSubPages);
        m_building = true;
        // The upper bound leaves out the last page: changeType refuses it, and the screen would
        // open with no page chosen.
        changeType(std::clamp(args().page, 1, kPages - 1));
        m_building = false;
        // Comes after the first page is chosen, so that a redraw finds a shop id. The guild cache
        // is included because joining or leaving changes the guild's tab.
        redrawOn<ShopCache, ItemCache, GuildCache>(&UIShopCentre::drawPage);
    }

    void update(float) override {
        if (m_page != kSkillPage) return;
        const shop::Shop* shop = currentShop();
        const auto settings = g_tab<TAB_Shop>(m_shopId);
        if (!shop || !settings) return;
        const int64_t left = int64_t{shop->nextfreetime()} + settings->param(2) - g_server_time();
        // A next free time of 0 shows as no time left; counted like the others, it would give a
        // large negative number.
        widget<Label>("Text_skill_countdown").setText(g_getLeaveTimeH(shop->nextfreetime() == 0 ? 0 : left));
    }

    // Null for shop id 0, and callers test the result too for a shop whose data is absent. The
    // pointer is fetched anew in each method and not kept.
    const shop::Shop* currentShop() const { return m_shopId ? ShopCache::getShopData(m_shopId) : nullptr; }

    void changeType(int page) {
        // Refused before anything is changed, so the current page stays as it is.
        if (page == kPages) return g_showTipsById(kNotAvailable);
        if (page == m_page && !m_building) return;
        m_page = page;
        widget("Panel_sub").setVisible(page == kShopPage);
        if (page == kShopPage) {
            // While this is set, changePageType accepts the sub-page already chosen and does not
            // draw, which leaves one drawing to the end of this method.
            m_enteringShops = true;
            const int sub = m_subPage;
            // Cleared so that a refusal can be told afterwards: an accepted sub-page is 1 to 5,
            // and 0 means that changePageType turned it down.
            m_subPage = 0;
            changePageType(sub);
            m_enteringShops = false;
            // A refused sub-page leaves the one shown before, or none.
            if (m_subPage == 0) m_subPage = sub;
        } else {
            // A page without a shop gets id 0, for which currentShop returns null.
            m_shopId = shopOfCentrePage(page, 1).value_or(0);
        }
        // Compared with m_page, which has been set above, so one tab is lit.
        for (int tab = 1; tab <= kPages; ++tab) drawTab(widget(fmt::format("Button_type_{}", tab)), tab == m_page);
        // The third page has a list of its own; drawList picks between the two by the same test.
        widget("ListView_goods").setVisible(page != kShopPage);
        widget("ListView_goods_3").setVisible(page == kShopPage);
        widget("Panel_currency").setVisible(page == 1 || page == kShopPage);
        widget("Panel_hero").setVisible(page == kHeroPage);
        widget("Panel_skill").setVisible(page == kSkillPage);
        // No shop has this id, so drawList builds new cells. The shop id alone would not do: after
        // a refused sub-page it is unchanged while the list is another one, and the cells of the
        // hidden list would be refreshed instead.
        m_drawnShop = -1;
        drawPage();
    }

    void changePageType(int sub) {
        if (sub == m_subPage && !m_enteringShops) return;
        // Tested before the state changes: without a guild, a tap on the third sub-page gives a
        // notice and leaves the sub-page and its goods in place.
        if (sub == kGuildSubPage && !inGuild()) return g_showTipsById(kJoinAGuild);
        m_subPage = sub;
        m_shopId = shopOfCentrePage(kShopPage, sub).value_or(0);
        // changeType resets the drawn shop and draws the page itself once this returns.
        if (m_enteringShops) return;
        m_drawnShop = -1;
        drawPage();
    }

    void drawPage() {
        drawSubTabs();
        drawList();
        drawBottomPanel();
        drawRefreshButtons();
    }

    void drawSubTabs() {
        for (int sub = 1; sub <= kSubPages; ++sub) {
            Widget& tab = widget(fmt::format("Button_sub_{}", sub));
            // The shop id is compared as well, because after a refused guild tab m_subPage names a
            // sub-page whose shop is not the one chosen. An absent shop equals no id, not even 0.
            drawTab(tab, sub == m_subPage && m_shopId == shopOfCentrePage(kShopPage, sub));
            // The same test by which changePageType refuses the sub-page.
            tab.setGrey(sub == kGuildSubPage && !inGuild());
        }
    }

    /// The same shop with as many goods is drawn again in its cells, which keeps the list where it was scrolled.
    void drawList() {
        auto& list = widget<ListView>(m_page == kShopPage ? "ListView_goods_3" : "ListView_goods");
        const shop::Shop* shop = currentShop();
        const int count = shop ? shop->goods_size() : 0;
        // Another shop or another number of goods needs new cells; a purchase, which changes
        // counts within the goods, does not.
        if (m_cells && m_drawnShop == m_shopId && m_drawnCount == count) return m_cells->refresh();
        list.removeAllItems();
        m_drawnShop = m_shopId;
        m_drawnCount = count;
        // Dropped before the return below, so that an empty shop leaves no handle to cells that
        // have been removed.
        m_cells = {};
        if (count == 0) return;
        // The flip plays once per opening of the screen. The flag is cleared after the empty case
        // has returned, so waiting for the first goods does not use it up.
        const bool flip = m_firstPage;
        m_firstPage = false;
        list.removeAllItems();
        m_cells = g_createListViewItem(
            list, {.model = widget("Panel_cell"),
                   .count = static_cast<size_t>(count),
                   .fill = [this](Widget& cell, size_t index) { drawCell(cell, index); },
                   .columns = kColumns,
                   .entrance = flip ? CellEntrance::Pop : CellEntrance::None,
                   .itemAction = flip ? std::function<Action()>([] {
                       // The first step takes no time and sets the width to 0; the second widens
                       // the cell to full size in 0.3 seconds.
                       return act::sequence(act::scaleTo(0, Vec2{0, 1}), act::scaleTo(kFlipSeconds, Vec2{1, 1}));
                   })
                                      : std::function<Action()>()});
    }

    void drawCell(Widget& cell, size_t index) {
        const shop::Shop* shop = currentShop();
        // The cells outlive a single state of the cache, so the index is checked against the goods
        // there now.
        if (!shop || index >= static_cast<size_t>(shop->goods_size())) return;
        const goods::Goods& goods = shop->goods(static_cast<int>(index));
        // A goods that the tables do not know is left out, and the others are still drawn.
        cell.setVisible(g_tab<TAB_Item>(goods.itemid()) && g_tab<TAB_Item>(goods.costid()));
        // Returns before drawGoodsCell, which needs the rows of both the goods and its cost.
        if (!cell.isVisible()) return;
        drawGoodsCell(cell, goods, isSoldOutInCentre(goods.max_buy(), goods.buy_count()));

        // The limit's line needs both numbers: limit picks the word and max_buy is the number
        // allowed. With limit 1, 2 bought and 5 allowed, the line is made of text 3910, 2 and 5.
        // Otherwise an empty value is passed, so that a cell drawn again for other goods does not
        // keep the old line.
        const bool limited = goods.max_buy() != 0 && goods.limit() != 0;
        drawGoodsLimit(cell,
                       limited ? std::optional(formatText(g_getStrById(kLimit), g_getStrById(limitWord(goods.limit())),
                                                          goods.buy_count(), goods.max_buy()))
                               : std::nullopt);

        // Keeps the index and not the goods, which belongs to the cache and may be replaced before
        // the tap.
        addTouchEventListenerWithType(cell.get<Widget>("Panel_card"), [this, index] { goBuy(index); });
    }

    // Reads the goods again, so the sold-out test uses the current count and not the one last
    // drawn. Unlike in the item shop, a tap on sold-out goods gets a notice.
    void goBuy(size_t index) {
        const shop::Shop* shop = currentShop();
        if (!shop || index >= static_cast<size_t>(shop->goods_size())) return;
        const goods::Goods& goods = shop->goods(static_cast<int>(index));
        if (isSoldOutInCentre(goods.max_buy(), goods.buy_count()))
            return g_showListTips({.text = std::string(g_getStrById(kSoldOut))});
        // The price and the number to buy are not checked here; the purchase gets the shop id
        // along with the goods.
        openGoodsPurchase(goods, m_shopId);
    }

    void drawBottomPanel() {
        const shop::Shop* shop = currentShop();
        const auto settings = g_tab<TAB_Shop>(m_shopId);
        // The panel goes by the shop's table row; without one it stays as last drawn.
        if (!settings) return;
        const int firstCurrency = settings->displayCost(1);
        const auto showHolding = [](Image& icon, Label& count, int currency) {
            // A currency of 0 or less is one that the row does not name, and there would be no
            // item to take the picture from.
            if (currency <= 0) return;
            icon.setPicture(itemIconPath(*g_tab<TAB_Item>(currency)));
            count.setText(g_getBigNumString(ItemCache::getItemCount(currency)));
        };
        switch (m_page) {
            case kHeroPage:
                widget<Image>("Image_hero_cost").setPicture(itemIconPath(*g_tab<TAB_Item>(firstCurrency)));
                // The price comes with the shop's data and reads 0 until that is there; the
                // currency's picture needs the table alone.
                widget<Label>("Text_hero_cost").setText(g_getBigNumString(shop ? shop->reset_cost() : 0));
                showHolding(widget<Image>("Image_hero_have"), widget<Label>("Text_hero_have"), firstCurrency);
                break;
            case kSkillPage:
                widget<Label>("Text_skill_count")
                    .setText(fmt::format("{}/{}", shop ? shop->reset_count() : 0, settings->RenovateLimit));
                showHolding(widget<Image>("Image_skill_1"), widget<Label>("Text_skill_1"), firstCurrency);
                // This page shows two currencies; the others show what the player holds of one.
                showHolding(widget<Image>("Image_skill_2"), widget<Label>("Text_skill_2"), settings->displayCost(2));
                break;
            case kShopPage: {
                // The currency of its goods, which the shop's row may not name.
                const int currency =
                    shop && shop->goods_size() > 0 ? static_cast<int>(shop->goods(0).costid()) : firstCurrency;
                showHolding(widget<Image>("Image_currency"), widget<Label>("Text_currency"), currency);
                break;
            }
            default: showHolding(widget<Image>("Image_currency"), widget<Label>("Text_currency"), firstCurrency);
        }
    }

    void drawRefreshButtons() {
        Widget& free = widget("Button_refresh_free");
        Widget& paid = widget("Button_refresh_pay");
        // Hidden first, so that the return below leaves neither button on a shop that cannot be
        // refreshed by hand.
        free.setVisible(false);
        paid.setVisible(false);
        widget("Button_hero_refresh").setVisible(m_page == kHeroPage);
        const shop::Shop* shop = currentShop();
        const auto settings = g_tab<TAB_Shop>(m_shopId);
        // A ManualRenovate other than 1 means no refresh by the player.
        if (!shop || !settings || settings->ManualRenovate != 1 || m_shopId == kHeroShop) return;

        setGrey(paid, reachedRefreshLimit(shop->reset_count(), settings->RenovateLimit));
        setCaption(free, fmt::format("{}({}/{})", g_getStrById(kFreeRefresh), shop->freecount(), shop->maxfreecount()));
        // Free and paid use the same test with opposite results, so one of the two shows.
        free.setVisible(showsFreeRefresh(shop->freecount()));
        paid.setVisible(!showsFreeRefresh(shop->freecount()));
        widget<Label>("Text_pay_cost").setText(g_getBigNumString(settings->CostBase));
        if (settings->displayCost(1) > 0)
            widget<Image>("Image_pay_cost").setPicture(itemIconPath(*g_tab<TAB_Item>(settings->displayCost(1))));
    }

    void goodsRefresh() {
        const shop::Shop* shop = currentShop();
        const auto settings = g_tab<TAB_Shop>(m_shopId);
        if (!shop || !settings) return;
        const int currency = settings->displayCost(1);
        // Both common refresh buttons come here, and checkRefresh tells a free refresh from a paid
        // one. The price is the server's current one from the shop's data.
        switch (checkRefresh({.tutorialStep = Tutorial::current().g_learn_id,
                              .freeCount = shop->freecount(),
                              .holding = ItemCache::getItemCount(currency),
                              .price = shop->reset_cost()})) {
            case RefreshCheck::Ignored:
            // Unlike in the item shop, reaching the limit gives no notice here.
            case RefreshCheck::AtLimit: return;
            case RefreshCheck::ShortOfCurrency:
                g_showItemNotEnough(currency);
                // Adds a line with the currency's name to what g_showItemNotEnough shows.
                return g_showTipsById(kShortOf, {g_tab<TAB_Item>(currency)->s_Name});
            case RefreshCheck::Send: break;
        }
        refresh();
    }

    // Checks the price alone, as this button has no free refresh beside it; holding exactly the
    // price is enough.
    void heroRefresh() {
        const shop::Shop* shop = currentShop();
        const auto settings = g_tab<TAB_Shop>(m_shopId);
        if (!shop || !settings) return;
        const int currency = settings->displayCost(1);
        if (ItemCache::getItemCount(currency) < shop->reset_cost()) return g_showItemNotEnough(currency);
        refresh();
    }

    void refresh() const {
        shop::MSG_SHOP_RENOVATE_REQ request;
        request.set_configid(static_cast<uint32_t>(m_shopId));
        // The reply needs no handling, since a change in ShopCache redraws the page. The handler
        // holds nothing of the screen, so it may run after closing.
        sendOnce(request, [](const shop::MSG_SHOP_RENOVATE_RESP&) {});
    }

    int m_page = 0;
    // Kept while another page is shown, so that coming back to the third page opens the sub-page
    // left there.
    int m_subPage = 1;
    int m_shopId = 0;
    bool m_building = false;
    bool m_enteringShops = false;
    bool m_firstPage = true;
    // The cells built for m_drawnShop with m_drawnCount goods; drawList sets the three together
    // and reuses the cells while both still match.
    Handle<StagedCells> m_cells;
    int m_drawnShop = -1;
    int m_drawnCount = 0;
};

const RegisterScreen<UIShopCentre> registration;
}  // namespace
}  // namespace tarn
