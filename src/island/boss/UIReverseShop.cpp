// The dimension boss's shop: the goods of its shop, two a row, paid in its own currency and each bought through the
// quantity dialog. Its cells follow the shop as each purchase updates it.
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/rules/Shops.h"
#include "data/tables/ItemTables.h"
#include "data/tables/ShopTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/island.h"
#include "screens/text/Amounts.h"
#include "widgets/shop/GoodsCell.h"

namespace tarn {
namespace {
constexpr TextId kSoldOut{1212};
constexpr TextId kPurchaseLine{9582};
constexpr int kBossShop = 8;
constexpr size_t kColumns = 2;

/// The period of a goods' limit: daily, weekly or monthly; none for a kind without a word.
std::optional<TextId> limitWord(uint32_t limit) {
    if (limit < 1 || limit > 3) return std::nullopt;
    return TextId{9582 + static_cast<int>(limit)};
}

class UIReverseShop final : public Screen<route::UIReverseShop> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        m_currency = g_tab<TAB_Shop>(kBossShop)->displayCost(1);
        if (const auto currency = g_tab<TAB_Item>(m_currency))
            widget<Image>("Image_currency").setPicture(itemIconPath(*currency));
        redrawOn<ShopCache>(&UIReverseShop::drawList);
        redrawOn<ItemCache, PlayerCache>(&UIReverseShop::drawCurrency);  // a currency may be a field of the player
    }

    void drawCurrency() {
        widget<Label>("Text_currency").setText(g_getBigNumString(ItemCache::getItemCount(m_currency)));
    }

    /// A purchase redraws the cells in place; a shop stocked anew fills the list again.
    void drawList() {
        std::vector<uint32_t> positions = listedGoods(kBossShop);
        if (m_cells && positions == m_positions) return m_cells->refresh();
        m_positions = std::move(positions);
        widget("Panel_empty").setVisible(m_positions.empty());
        widget<ListView>("ListView_goods").removeAllItems();
        m_cells = g_createListViewItem(widget<ListView>("ListView_goods"),
                                       {.model = widget("Panel_goods"),
                                        .count = m_positions.size(),
                                        .fill = [this](Widget& cell, size_t index) { fillCell(cell, index); },
                                        .columns = kColumns});
    }

    void fillCell(Widget& cell, size_t index) {
        const goods::Goods* goods = index < m_positions.size() ? findGoods(kBossShop, m_positions[index]) : nullptr;
        cell.setVisible(goods != nullptr);
        if (!goods) return;
        const bool soldOut = isSoldOutInCentre(goods->max_buy(), goods->buy_count());
        drawGoodsCell(cell, *goods, soldOut);
        if (soldOut) {
            // Over the mark, the badge says it in words.
            auto& badge = cell.get<Image>("Image_discount");
            badge.setVisible(true);
            g_disGray(badge);
            cell.get<Label>("Text_discount").setText(g_getStrById(kSoldOut));
        }
        const auto word = goods->max_buy() != 0 ? limitWord(goods->limit()) : std::nullopt;
        drawGoodsLimit(cell, word ? std::optional(formatText(g_getStrById(kPurchaseLine), g_getStrById(*word),
                                                             goods->buy_count(), goods->max_buy()))
                                  : std::nullopt);
        // A sold-out goods lies under its mark and takes no touch.
        auto& buy = cell.get<Widget>("Panel_buy");
        addTouchEventListenerWithType(
            buy, [position = goods->position()] { buyListedGoods(kBossShop, position, kSoldOut); });
        buy.setTouchEnabled(!soldOut);
    }

    int m_currency = 0;
    std::vector<uint32_t> m_positions;
    Handle<StagedCells> m_cells;
};

const RegisterScreen<UIReverseShop> registration;

}  // namespace
}  // namespace tarn
