/*
 * Turns goods into icon specs and lays them out as a grid fitted into the list's own frame. The
 * geometry is worked out first, without touching a widget; the list is then resized, moved and
 * filled from it. The original frame is remembered on the list, so repeated fillings start from
 * the same area.
 */
#include "widgets/icons/GoodsGrid.h"

#include <algorithm>
#include <optional>

#include "screens/lists/StagedCells.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Wider lists get larger gaps rather than a sixth column.
constexpr size_t kMostColumns = 5;
constexpr float kLeastGap = 8;
}  // namespace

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

GoodsGridFrame goodsGridFrame(Rect area, Size cell, size_t count, float rowGap) {
    // n cells need n widths and n - 1 gaps, so adding one gap to the area lets a plain division
    // count them. At width 500 and cell width 100, 508 / 108 is 4.7, so 4 columns. The lower
    // bounds keep the divisor and the later cast to an unsigned type valid.
    const float room = (area.width + kLeastGap) / std::max(cell.width + kLeastGap, 1.0f);
    const size_t columns = std::clamp<size_t>(static_cast<size_t>(std::max(room, 1.0f)), 1, kMostColumns);
    // The width left over is shared between the columns: (500 - 400) / 3 is about 33.3. A single
    // column has no gap to compute, and the check avoids dividing by zero.
    const float gap =
        columns > 1
            ? std::max((area.width - static_cast<float>(columns) * cell.width) / static_cast<float>(columns - 1),
                       kLeastGap)
            : 0;
    // A single row stands together in the middle; fuller ones spread to the edges.
    const bool oneRow = count <= columns;
    // Two goods in four columns take 2 * 100 + 8 = 208, which leaves 146 on either side of a 500
    // wide area. A count of zero is measured as one cell, so that `across - 1` can't wrap around.
    const size_t across = std::clamp<size_t>(count, 1, columns);
    const float width = std::min(area.width, static_cast<float>(across) * cell.width +
                                                 static_cast<float>(across - 1) * (oneRow ? kLeastGap : gap));
    // Rounds up: 5 goods in 4 columns give (5 + 3) / 4 = 2 rows.
    const auto rows = static_cast<float>((std::max<size_t>(count, 1) + columns - 1) / columns);
    const float height = std::min(area.height, rows * cell.height + (rows - 1) * rowGap);
    return {.frame = {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height},
            .columns = columns,
            .gap = oneRow ? kLeastGap : gap};
}

void fillGoodsGrid(ListView& list, Widget& model, std::vector<IconSpec> goods) {
    // Taken before `goods` is moved into the fill function below.
    const size_t count = goods.size();
    // The frame that the layout gave, whatever an earlier filling made of it.
    auto& given = list.attachment<std::optional<Rect>>();
    // Recorded by the first filling alone. Measuring again later would take the already shrunken
    // frame for the area, and a longer set of goods could not grow back.
    if (!given) {
        const Vec2 corner = list.position() - list.size().at(list.anchor());
        given = Rect{corner.x, corner.y, list.size().width, list.size().height};
    }
    const GoodsGridFrame grid = goodsGridFrame(*given, model.boundingBox().size(), count, list.itemMargin());
    list.setSize({grid.frame.width, grid.frame.height});
    // Must follow setSize: the anchor's offset is taken from the new size.
    list.setPosition(grid.frame.origin() + list.size().at(list.anchor()));
    const auto fill = [goods = std::move(goods)](Widget& cell, size_t index) { showItem(cell, goods[index]); };
    list.removeAllItems();
    g_createListViewItem(list,
                         {.model = model, .count = count, .fill = fill, .columns = grid.columns, .gap = grid.gap});
}

}  // namespace tarn
