// A goods of the maze's merchants as their three popups draw it: name, icon, price, discount and sold-out mark.
#pragma once

#include <optional>
#include <string>

#include "proto/maze.pb.h"

namespace tarn {

class Widget;

/// A limit of 0 is none.
bool isSoldOut(const maze::MazeGoods& goods);
/// "8" for 8000 of 10000, "7.5" for 7500; none at the full price.
std::optional<std::string> discountOf(const maze::MazeGoods& goods);
/// Whether a riddle-shop cell of the layer offers it.
bool isOfferedAt(const maze::MazeGoods& goods, int layer, int cell);

struct GoodsRowNames {
    std::string_view item;  ///< the icon's slot
    std::string_view priceHolder;
    std::string_view coin;  ///< the price's picture, in its holder
    std::string_view price;
    std::string_view discount;  ///< the mark, with "Text_" in place of "Image_" for its number
};
inline constexpr GoodsRowNames kShopRow{"Panel_item", "Panel_price", "Image_icon", "Text_cost_num", "Image_sale"};
inline constexpr GoodsRowNames kMerchantRow{"Panel_myhero_item", "Button_costbuy", "Image_coin", "Text_costbuy",
                                            "Image_discount"};

/// Everything but the sold-out mark, which each popup shows its own way.
void drawGoodsRow(Widget& row, const maze::MazeGoods& goods, const GoodsRowNames& names);

}  // namespace tarn
