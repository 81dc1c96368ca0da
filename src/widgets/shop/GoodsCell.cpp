/*
 * Draws a shop's goods into a cell and takes a tap on it as far as the quantity dialog. Screens
 * hold slot positions from listedGoods and not the goods themselves; buyListedGoods looks the
 * position up again at the tap, so it works on what ShopCache holds at that moment. The checks run
 * in the order gone, sold out, too expensive, and the last of them sits in openGoodsPurchase,
 * where direct callers meet it too. Nothing is bought here: the dialog receives all figures as its
 * arguments.
 */
#include "widgets/shop/GoodsCell.h"

#include "cache/ItemCache.h"
#include "cache/ShopCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "data/rules/Shops.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/RichText.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kDiscount{3903};
constexpr Color kLimitOutline{0x3a, 0x22, 0x14};

// Sets the state both ways, so a cell drawn again for goods that are not sold out loses the grey
// of the earlier drawing.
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

    // Without a discount the badge is hidden and its text left alone; with one, the text is the
    // rule's figure followed by the common suffix.
    const auto discount = discountText(goods.discount());
    Widget& badge = cell.get<Widget>("Image_discount");
    badge.setVisible(discount.has_value());
    if (discount) cell.get<Label>("Text_discount").setText(*discount + std::string(g_getStrById(kDiscount)));

    cell.get("Image_sold_out").setVisible(soldOut);
    setGrey(badge, soldOut);
    setGrey(cell.get("Image_info"), soldOut);
}

// "Text_limit" stays hidden in either case and serves as the pattern for the rich text. A rich
// text from an earlier drawing is hidden when there is no line, so a reused cell does not keep the
// old one.
void drawGoodsLimit(Widget& cell, const std::optional<std::string>& line) {
    Label& model = cell.get<Label>("Text_limit");
    model.setVisible(false);
    if (auto shown = cell.find<RichText>("Text_limit_rich")) shown->setVisible(line.has_value());
    if (line) g_createRichLabelByCopy(model, *line, {.outline = kLimitOutline}).setVisible(true);
}

std::vector<uint32_t> listedGoods(int shopId) {
    std::vector<uint32_t> positions;
    if (const shop::Shop* shop = ShopCache::getShopData(shopId)) {
        for (const goods::Goods& goods : shop->goods()) {
            // drawGoodsCell reads both of these rows without asking whether they exist, so goods
            // lacking either must not reach it.
            if (g_tab<TAB_Item>(static_cast<int>(goods.itemid())) && g_tab<TAB_Item>(static_cast<int>(goods.costid())))
                positions.push_back(goods.position());
        }
    }
    return positions;
}

void buyListedGoods(int shopId, uint32_t position, TextId soldOut) {
    const goods::Goods* goods = findGoods(shopId, position);
    if (!goods) return;
    // Asked before the price, so a player who could not pay either is told that the goods are sold
    // out. Goods that have left the shop since the drawing were passed over silently above.
    if (isSoldOutInCentre(goods->max_buy(), goods->buy_count())) return g_showTipsById(soldOut);
    openGoodsPurchase(*goods, shopId);
}

// The result points into the shop that the cache returned, so use it at once and keep the
// position, not the pointer, for later. If two goods shared a position, the first would be found.
const goods::Goods* findGoods(int shopId, uint32_t position) {
    const shop::Shop* shop = ShopCache::getShopData(shopId);
    if (!shop) return nullptr;
    for (const goods::Goods& goods : shop->goods()) {
        if (goods.position() == position) return &goods;
    }
    return nullptr;
}

void openGoodsPurchase(const goods::Goods& goods, int shopId) {
    const int costid = static_cast<int>(goods.costid());
    // Holding exactly the price is enough: at a price of 100, a player with 100 gets the dialog
    // and one with 99 the ways to get the currency. The price is compared as it stands, before any
    // quantity is chosen.
    if (ItemCache::getItemCount(costid) < goods.price()) return g_showItemNotEnough(costid);
    g_openDlgWithName(route::UIShopBuy, {.from = route::ShopBuyRoute::Shop,
                                         .costid = costid,
                                         .price = goods.price(),
                                         .max_buy = goods.max_buy(),
                                         .buy_count = goods.buy_count(),
                                         .itemId = static_cast<int>(goods.itemid()),
                                         .num = goods.num(),
                                         .shopId = static_cast<uint32_t>(shopId),
                                         .position = goods.position()});
}

}  // namespace tarn
