/*
 * Judges a goods by its own numbers (sold out, discounted, on offer at a cell) and fills a row
 * whose widget names the caller passes in, so popups with different layouts share one drawing and
 * no state is kept here.
 */
#include "island/maze/MazeGoods.h"

#include "base/Format.h"
#include "data/Texts.h"
#include "data/rules/Maze.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr uint32_t kFullPrice = 10000;
constexpr TextId kDiscountSuffix{248};
}  // namespace

bool isSoldOut(const maze::MazeGoods& goods) {
    // Widened before the subtraction, so a count bought past the limit gives a negative number and
    // not a wrapped one: limit 3 with 5 bought is -2, sold out.
    return goods.limitcount() != 0 && int64_t{goods.limitcount()} - goods.buycount() <= 0;
}

std::optional<std::string> discountOf(const maze::MazeGoods& goods) {
    if (goods.discount() == kFullPrice) return std::nullopt;
    return formatNumber(goods.discount() / 1000.0);
}

bool isOfferedAt(const maze::MazeGoods& goods, int layer, int cell) {
    // Coordinates run on through the layers, 25 cells to each: 57 is cell 7 of layer 3, since 57 -
    // 2 * 25 = 7.
    return int64_t{goods.coordinates()} - int64_t{layer - 1} * kMazeCells == cell;
}

void drawGoodsRow(Widget& row, const maze::MazeGoods& goods, const GoodsRowNames& names) {
    const auto item = g_tab<TAB_Item>(static_cast<int>(goods.itemid()));
    row.get<Label>("Text_item_name").setText(item->s_Name);
    showItem(row.get<Widget>(names.item), {.configid = item->id, .count = goods.itemnum()}, true);
    const auto cost = g_tab<TAB_Item>(static_cast<int>(goods.costid()));
    Node& price = row.get(names.priceHolder);
    price.get<Image>(names.coin).setPicture(fmt::format("res/icon/Item/item_{}.png", cost->Icon));
    price.get<Label>(names.price).setText(g_getBigNumString(goods.costnum()));
    const std::optional<std::string> discount = discountOf(goods);
    Widget& mark = row.get<Widget>(names.discount);
    mark.setVisible(discount.has_value());
    if (discount) {
        // The number's label is named after its mark: the six characters of "Image_" give way, so
        // "Image_sale" leads to "Text_sale".
        std::string label(names.discount);
        label.replace(0, 6, "Text_");
        mark.get<Label>(label).setText(*discount + std::string(g_getStrById(kDiscountSuffix)));
    }
}

}  // namespace tarn
