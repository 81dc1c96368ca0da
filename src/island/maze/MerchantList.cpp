/*
 * Rebuilds the whole list from the goods passed in and hands a touched offer to `buy`, leaving the
 * purchase itself to the caller.
 */
#include "island/maze/MerchantList.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "island/maze/MazeGoods.h"
#include "screens/UIBase.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"

namespace tarn {

void drawMerchantList(UIBase& screen, const std::vector<maze::MazeGoods>& goods,
                      std::function<void(const maze::MazeGoods&)> buy) {
    // Emptied first, so that drawing again does not add a second set of rows.
    screen.widget<ListView>("ListView_item").removeAllItems();
    g_createListViewItem(screen.widget<ListView>("ListView_item"),
                         {.model = screen.widget("Panel_myhero"),
                          .count = goods.size(),
                          .fill =
                              [goods, buy](Widget& row, size_t index) {
                                  // The goods and `buy` are captured by value, so a row can be
                                  // filled after the caller's list is gone.
                                  const maze::MazeGoods& offer = goods.at(index);
                                  drawGoodsRow(row, offer, kMerchantRow);
                                  const bool soldOut = isSoldOut(offer);
                                  row.get("Image_soldout").setVisible(soldOut);
                                  row.get("Button_costbuy").setVisible(!soldOut);
                                  // The button keeps its own copy of the offer, since the
                                  // reference ends with this call.
                                  addTouchEventListenerWithType(row.get<Widget>("Button_costbuy"),
                                                                [buy, offer] { buy(offer); });
                              },
                          .columns = 2});
}

}  // namespace tarn
