// The grid of item icons that the idle dialogs, the cup's rewards and the research institute show.
#pragma once

#include <vector>

#include "data/List.h"
#include "engine/widgets/ListView.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {

std::vector<IconSpec> iconsOf(const std::vector<Reward>& rewards);
/// Items that may drop have no count.
std::vector<IconSpec> iconsOf(List<int> itemIds);

/// Up to five to a row, as many as fit a small gap apart; a tap opens the item's popup. Goods that fill less than the
/// list stand in its middle.
void fillGoodsGrid(ListView& list, Widget& model, std::vector<IconSpec> goods);

/// Where the grid of `count` cells stands within `area` (the list's own frame), and how many to a row: the rows are
/// centred across, and fewer rows than the area has room for are centred along it.
struct GoodsGridFrame {
    Rect frame;
    size_t columns = 1;
    float gap = 0;
};
GoodsGridFrame goodsGridFrame(Rect area, Size cell, size_t count, float rowGap);

}  // namespace tarn
