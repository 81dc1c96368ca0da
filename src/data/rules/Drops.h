// Previews of drops. The server rolls them; the client only shows what they can give.
#pragma once

#include <string>
#include <vector>

#include "data/tables/ItemTables.h"

namespace tarn {

enum class DropAmount { Least, Most };

/// The rows of a drop, in order; none for an unknown drop.
List<TAB_Drop> dropRows(int64_t dropId);

/// One entry for each row of the drop.
std::vector<ItemCount> g_getRewardByDropId(int64_t dropId, DropAmount amount = DropAmount::Most);

/// The amount in the drop's first row of that item, 0 without one. For an idle drop it is the yield of a minute.
int64_t dropAmountOf(int64_t dropId, int itemId, DropAmount amount);

/// "金币*5", or "金币*5~8" when the amount varies.
std::string dropLineText(const TAB_Drop& row);

}  // namespace tarn
