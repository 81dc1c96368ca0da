// One goods of a shop, as the item shop's slots and the shop centre's cells draw it: its icon, name, price, discount
// badge and sold-out mark. The cell's layout names them alike.
#pragma once

#include "proto/goods.pb.h"

namespace tarn {

class Widget;

/// The goods and its cost must have rows; `soldOut` by the screen's own rule.
void drawGoodsCell(Widget& cell, const goods::Goods& goods, bool soldOut);

}  // namespace tarn
