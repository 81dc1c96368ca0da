/*
 * Registers the shop and prize wheel tables with the references, list sizes and score range that
 * their rows must keep.
 */
#include "data/tables/ShopTables.h"

#include "data/TableDefinition.h"

namespace tarn {

TARN_TABLE(TAB_Shop) {
    table.refers(&TAB_Shop::u_DisplayCost, "TAB_Item");
    table.refers(&TAB_Shop::CostType, "TAB_Item");
    table.check([](const TAB_Shop& row, DataCheck& check) {
        check.require(row.RenovateLimit >= 0, row, "RenovateLimit", "is negative");
        // param(n) answers 0 for a missing entry, which a caller can't tell from a real 0, so both
        // must be present.
        check.require(row.u_Param.size() >= 2, row, "u_Param", "expected the free refreshes and their interval");
    });
}

TARN_TABLE(TAB_Turnbox) {
    // The member pointer picks the ticket out of each draw; the two counts beside it are not ids.
    table.refers(&TAB_Turnbox::u_ItemNum, &TurnboxDraw::ticket, "TAB_Item");
    table.refers(&TAB_Turnbox::u_PointReward, &TurnboxScoreBox::dropId, "TAB_Drop.DropID");
    table.check([](const TAB_Turnbox& row, DataCheck& check) {
        check.require(row.u_ItemNum.size() == 2, row, "u_ItemNum", "expected the single and the multi draw");
        for (const TurnboxScoreBox& box : row.u_PointReward)
            check.require(box.score >= 0 && box.score <= 1000, row, "u_PointReward", "a score outside 0 to 1000");
    });
}

}  // namespace tarn
