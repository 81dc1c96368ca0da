/*
 * Fills one shop cell from a goods message and the item table. The caller decides whether the
 * goods is sold out, because the shops count their limits differently; a cell can be drawn again
 * for other goods, so badge and grey are set both ways.
 */
#include "activities/shops/GoodsCell.h"

#include "activities/shops/ShopRules.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Wiring.h"
#include "screens/text/Amounts.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kDiscount{3903};

// Removes the grey as well as setting it, or a cell would stay grey once a refresh brings goods
// that can be bought.
void setGrey(Node& node, bool grey) {
    if (grey) return g_gray(node);
    g_disGray(node);
}
}  // namespace

void drawGoodsCell(Widget& cell, const goods::Goods& goods, bool soldOut) {
    const TAB_Item& item = *g_tab<TAB_Item>(goods.itemid());
    // Its icon shows the item's details, without the ways to get it.
    showItem(cell.get<Widget>("Panel_item"), iconOf(ItemCount{static_cast<int>(goods.itemid()), goods.num()}), true);
    cell.get<Label>("Text_name").setText(item.s_Name);
    cell.get<Image>("Image_cost").setPicture(itemIconPath(*g_tab<TAB_Item>(goods.costid())));
    cell.get<Label>("Text_price").setText(g_getBigNumString(goods.price()));

    const auto discount = discountText(goods.discount());
    Widget& badge = cell.get<Widget>("Image_discount");
    badge.setVisible(discount.has_value());
    // Without a discount the text keeps its old value, which the hidden badge covers.
    if (discount) cell.get<Label>("Text_discount").setText(*discount + std::string(g_getStrById(kDiscount)));

    cell.get("Image_sold_out").setVisible(soldOut);
    setGrey(badge, soldOut);
    setGrey(cell.get("Image_info"), soldOut);
}

}  // namespace tarn
