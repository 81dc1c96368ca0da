// One goods of a shop, as the item shop's slots, the shop centre's cells and the shops of the martial arena, the
// dimension boss and the dimension summon draw it: its icon, name, price, discount badge and sold-out mark. The cell's
// layout names them alike. And the purchase that a tap on it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/TextId.h"
#include "proto/goods.pb.h"

namespace tarn {

class Widget;

/// The goods and its cost must have rows; `soldOut` by the screen's own rule.
void drawGoodsCell(Widget& cell, const goods::Goods& goods, bool soldOut);

/// The cell's purchase line: its "Text_limit" as outlined rich text, or hidden when there is no line.
void drawGoodsLimit(Widget& cell, const std::optional<std::string>& line);

/// The goods in that slot of a shop of the shop cache; null when there is none.
const goods::Goods* findGoods(int shopId, uint32_t position);
/// The slots of a shop of the shop cache whose goods and cost have rows, in the shop's order; none while it is absent.
std::vector<uint32_t> listedGoods(int shopId);
/// A tap on a goods: says it is sold out (`soldOut`, by the shop centre's rule), or starts its purchase.
void buyListedGoods(int shopId, uint32_t position, TextId soldOut);

/// The quantity dialog for a goods of a shop when the player holds its price, else the ways to get what it costs.
void openGoodsPurchase(const goods::Goods& goods, int shopId);

}  // namespace tarn
