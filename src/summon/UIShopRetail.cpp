// The two shops of the dimension summon: the race shop (shop 20, paid in item 8020, its goods under race tabs) and the
// gift shop (shop 19, paid in item 1009). Their goods are the shop cache's; each is bought through the quantity dialog.
#include <array>

#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "data/rules/Shops.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/shop.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/summon.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "summon/rules/Dimension.h"
#include "widgets/shop/GoodsCell.h"

namespace tarn {
namespace {
constexpr TextId kHot{4414};
constexpr TextId kPurchaseLine{4415};
constexpr TextId kLimit{4416};
constexpr TextId kSoldOut{4438};
constexpr size_t kColumns = 2;

// What differs between the two shops; the rest of the screen is shared and reads these values
// through m_look.
struct ShopLook {
    int shopId;
    const char* title;
    int currency;
};
// The order matters, as onInit takes the entry at the route's type minus one: type 1 gives shop
// 20, type 2 gives shop 19.
constexpr std::array kLooks{ShopLook{20, "res/icon/UITitle/title_75.png", 8020},
                            ShopLook{19, "res/icon/UITitle/title_103.png", 1009}};

// After onInit has chosen the look, changeType draws the list and changes of the caches keep it
// current. Cells and tap handlers hold positions, not pointers to goods, and go back to the cache
// through goodsAt on each use.
class UIShopRetail final : public Screen<route::UIShopRetail> {
    void onInit() override {
        createNode();
        // Has to come before the lookup below, which would read outside the two entries for
        // another type.
        if (args()._type != 1 && args()._type != 2) fail("no dimension shop of type {}", args()._type);
        m_look = kLooks[static_cast<size_t>(args()._type) - 1];
        const bool raceShop = args()._type == 1;
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (int tab = 1; tab <= kAllShopRaces; ++tab)
            addTouchEventListenerWithType(tabName(tab), [this, tab] { changeType(tab); });
        widget("Panel_tabs").setVisible(raceShop);
        widget("Text_times").setVisible(!raceShop);
        widget<Image>("Image_title").setPicture(m_look.title);
        widget<Image>("Image_currency").setPicture(fmt::format("res/icon/Item/item_{}.png", m_look.currency));
        // Draws the first list too. The gift shop, whose tabs are hidden, stays on this tab, so
        // race does not filter its goods.
        changeType(kAllShopRaces);
        redrawOn<ItemCache, PlayerCache>(&UIShopRetail::setNumCoin);  // a currency may be a field of the player
        redrawOn<ShopCache>(&UIShopRetail::followShop);
    }

    static std::string tabName(int tab) { return fmt::format("Button_race_{}", tab); }

    void setNumCoin() {
        widget<Label>("Text_currency").setText(g_getBigNumString(ItemCache::getItemCount(m_look.currency)));
    }

    /// The positions of the goods that the tab lists, in the cache's order.
    std::vector<uint32_t> listed() const {
        std::vector<uint32_t> positions;
        const shop::Shop* shop = ShopCache::getShopData(m_look.shopId);
        // Without the shop's data nothing is listed, and drawList then shows Panel_empty.
        if (!shop) return positions;
        for (const goods::Goods& goods : shop->goods()) {
            const auto item = g_tab<TAB_Item>(static_cast<int>(goods.itemid()));
            // Goods are skipped when their item or the item they cost has no row in TAB_Item. The
            // race test below reads the item's row, so this check must come first.
            if (!item || !g_tab<TAB_Item>(static_cast<int>(goods.costid()))) continue;
            if (listsOnRaceTab(item->HeroRace, m_tab)) positions.push_back(goods.position());
        }
        return positions;
    }

    // Null when the shop holds no goods at that position any more; both callers check for it.
    const goods::Goods* goodsAt(uint32_t position) const { return findGoods(m_look.shopId, position); }

    void changeType(int tab) {
        m_tab = tab;
        // Exactly one tab is marked for a tab of 1 to 6, since the loop also clears the mark of
        // the previous one.
        for (int each = 1; each <= kAllShopRaces; ++each)
            widget(tabName(each)).get("Image_select").setVisible(each == tab);
        drawList();
    }

    /// A purchase or a refresh of this shop redraws the cells in place when the same goods stand there.
    void followShop() {
        // With positions 1, 4, 7 drawn and the same listed now, the cells are refreshed where they
        // are. If 4 is gone, or another is added, the list is built again. An empty handle, as
        // after an empty list, also leads to a full draw.
        if (m_cells && listed() == m_positions) return m_cells->refresh();
        drawList();
    }

    void drawList() {
        auto& list = widget<ListView>("ListView_goods");
        list.removeAllItems();
        // Dropped together with the items it filled: if the new list is empty, followShop must not
        // find a handle to cells that were removed.
        m_cells = {};
        m_positions = listed();
        widget("Panel_empty").setVisible(m_positions.empty());
        if (m_positions.empty()) return;
        list.removeAllItems();
        // The fill reads m_positions by cell index, so the positions have to be set before the
        // cells are created.
        m_cells = g_createListViewItem(list, {.model = widget("Panel_cell"),
                                              .count = m_positions.size(),
                                              .fill = [this](Widget& cell, size_t index) { updateItem(cell, index); },
                                              .columns = kColumns});
    }

    void updateItem(Widget& cell, size_t index) {
        // An index past the positions, or goods that have left the shop since the list was drawn,
        // hides the cell instead of reading a missing entry.
        const goods::Goods* goods = index < m_positions.size() ? goodsAt(m_positions[index]) : nullptr;
        // Set both ways, because a refresh may fill a cell that an earlier fill had hidden.
        cell.setVisible(goods != nullptr);
        if (!goods) return;
        drawGoodsCell(cell, *goods, isSoldOutInCentre(goods->max_buy(), goods->buy_count()));

        Node& hot = cell.get("Image_hot");
        hot.setVisible(goods->ishot() != 0);
        if (goods->ishot() != 0)
            cell.get<Label>("Text_hot").setText(fmt::format("{}{}", goods->ishot(), g_getStrById(kHot)));

        // A max_buy of 0 means no limit, so no line is passed. With 2 bought of 5, the line gets 2
        // and 5.
        drawGoodsLimit(cell, goods->max_buy() != 0
                                 ? std::optional(formatText(g_getStrById(kPurchaseLine), g_getStrById(kLimit),
                                                            goods->buy_count(), goods->max_buy()))
                                 : std::nullopt);
        // Captures the position by value: the goods pointer belongs to the cache, whose data may
        // change between the drawing and the tap.
        addTouchEventListenerWithType(cell.get<Widget>("Panel_card"),
                                      [this, position = goods->position()] { goBuy(position); });
    }

    void goBuy(uint32_t position) {
        const goods::Goods* goods = goodsAt(position);
        if (!goods) return;
        // Checked again at the tap, on the cache's current counts; sold-out goods answer with a
        // toast and the purchase dialog stays closed.
        if (isSoldOutInCentre(goods->max_buy(), goods->buy_count()))
            return g_showListTips({.text = std::string(g_getStrById(kSoldOut))});
        openGoodsPurchase(*goods, m_look.shopId);
    }

    ShopLook m_look{};
    int m_tab = kAllShopRaces;
    // What the drawn cells stand for: cell i shows the goods at m_positions[i]. followShop
    // compares it with a new listing.
    std::vector<uint32_t> m_positions;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIShopRetail> registration;
}  // namespace
}  // namespace tarn
