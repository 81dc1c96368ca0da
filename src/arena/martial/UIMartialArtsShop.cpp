// The martial arena's shop: the goods of its shop, paid as a rule in the arena's coins, each bought through the
// quantity dialog.
#include "cache/ItemCache.h"
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "data/rules/Shops.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/ListView.h"
#include "proto/shop.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/ladder.h"
#include "screens/routes/widgets.h"
#include "widgets/shop/GoodsCell.h"

namespace tarn {
namespace {

// drawList, tied to ShopCache through redrawOn, asks which positions of the shop are listed and
// compares them with those last drawn. The cells hold no goods of their own: fillCell goes from
// index to position to the goods now in the cache, so refreshing them is enough to show a new buy
// count. Buying also goes by position, through buyListedGoods.
constexpr TextId kSoldOut{894};
constexpr int kLadderShop = 14;
constexpr size_t kColumns = 2;

class UIMartialArtsShop final : public Screen<route::UIMartialArtsShop> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        redrawOn<ShopCache>(&UIMartialArtsShop::drawList);
    }

    static const shop::Shop* ladderShop() { return ShopCache::getShopData(kLadderShop); }

    static const goods::Goods* goodsAt(uint32_t position) { return findGoods(kLadderShop, position); }

    /// A purchase redraws the cells in place; a shop stocked anew fills the list again.
    void drawList() {
        std::vector<uint32_t> positions = listedGoods(kLadderShop);
        // Just the positions are compared, so a changed price or count does not rebuild the list.
        // m_cells is empty before the first fill, which lets even a shop with nothing listed pass
        // on to set Panel_empty.
        if (m_cells && positions == m_positions) return m_cells->refresh();
        m_positions = std::move(positions);
        widget("Panel_empty").setVisible(m_positions.empty());
        widget<ListView>("ListView_rank").removeAllItems();
        m_cells = g_createListViewItem(widget<ListView>("ListView_rank"),
                                       {.model = widget("Panel_rank_show"),
                                        .count = m_positions.size(),
                                        .fill = [this](Widget& cell, size_t index) { fillCell(cell, index); },
                                        .columns = kColumns});
    }

    void fillCell(Widget& cell, size_t index) {
        const goods::Goods* goods = index < m_positions.size() ? goodsAt(m_positions[index]) : nullptr;
        // Set both ways, so that a cell hidden because its goods had gone shows again once a
        // refresh finds goods at its position.
        cell.setVisible(goods != nullptr);
        if (!goods) return;
        drawGoodsCell(cell, *goods, isSoldOutInCentre(goods->max_buy(), goods->buy_count()));
        // The position is kept rather than the pointer, which belongs to the cache and may not
        // outlast a restocking.
        addTouchEventListenerWithType(cell.get<Widget>("Panel_buy"), [position = goods->position()] {
            buyListedGoods(kLadderShop, position, kSoldOut);
        });
    }

    std::vector<uint32_t> m_positions;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIMartialArtsShop> registration;

}  // namespace
}  // namespace tarn
