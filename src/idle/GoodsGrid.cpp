/*
 * Turns rewards or bare item ids into icon specs and lays them out in a list, whose cells are
 * filled by index from a copy of the specs that the fill callback owns.
 */
#include "idle/GoodsGrid.h"

#include "screens/lists/StagedCells.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {

std::vector<IconSpec> iconsOf(const std::vector<Reward>& rewards) {
    std::vector<IconSpec> icons;
    for (const Reward& reward : rewards) icons.push_back({reward.configid, reward.count, reward.star, reward.lv});
    return icons;
}

std::vector<IconSpec> iconsOf(List<int> itemIds) {
    std::vector<IconSpec> icons;
    for (const int id : itemIds) icons.push_back({id});
    return icons;
}

void fillGoodsGrid(ListView& list, Widget& model, std::vector<IconSpec> goods) {
    // Read before the callback takes the vector, which is left without its items.
    const size_t count = goods.size();
    const auto fill = [goods = std::move(goods)](Widget& cell, size_t index) { showItem(cell, goods[index]); };
    g_createListViewItem(list, {.model = model, .count = count, .fill = fill, .columns = 5});
}

}  // namespace tarn
