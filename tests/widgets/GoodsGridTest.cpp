// Where the grid of goods icons stands in its list, which the idle dialogs, the cup's rewards and the research
// institute share.
#include <gtest/gtest.h>

#include "widgets/icons/GoodsGrid.h"

namespace tarn::test {
namespace {

// A list 560 by 300 of cells 104 square: five to a row at most; one row gathers in the middle, fuller ones spread.
TEST(GoodsGrid, ARowOfFewGoodsStandsInTheMiddleAndFullerRowsSpread) {
    struct Case {
        size_t count;
        Rect frame;
        size_t columns;
        float gap;
    };
    const Case cases[] = {{0, {228, 98, 104, 104}, 5, 8}, {1, {228, 98, 104, 104}, 5, 8},
                          {4, {60, 98, 440, 104}, 5, 8},  {5, {4, 98, 552, 104}, 5, 8},
                          {7, {0, 40, 560, 220}, 5, 10},  {12, {0, 0, 560, 300}, 5, 10}};
    for (const Case& each : cases) {
        const GoodsGridFrame grid = goodsGridFrame({0, 0, 560, 300}, {104, 104}, each.count, 12);
        EXPECT_EQ(grid.frame.x, each.frame.x) << each.count;
        EXPECT_EQ(grid.frame.y, each.frame.y) << each.count;
        EXPECT_EQ(grid.frame.width, each.frame.width) << each.count;
        EXPECT_EQ(grid.frame.height, each.frame.height) << each.count;
        EXPECT_EQ(grid.columns, each.columns) << each.count;
        EXPECT_EQ(grid.gap, each.gap) << each.count;
    }
    // Cells too wide for five take fewer to a row, never a gap below the least.
    const GoodsGridFrame wide = goodsGridFrame({0, 0, 554, 300}, {116, 116}, 9, 12);
    EXPECT_EQ(wide.columns, 4u);
    EXPECT_EQ(wide.gap, 30);
}

}  // namespace
}  // namespace tarn::test
